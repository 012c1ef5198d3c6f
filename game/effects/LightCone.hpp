#pragma once
// A cone of light from the object's origin along its forward axis, `dist`
// long, its rim an ellipse of half-axes `width` and `height` in `wedges`
// segments. Every frame each rim point is cast for from the origin against
// the colliders tagged in collidesWith (all colliders when it is empty) and
// pulled in to the first hit, so the cone stops at walls; it is drawn by the
// object's DynamicMesh. The object's Light becomes a spotlight of the same
// colour lighting what the cone reaches: its angle and range follow the cone
// (as percentages of it), and it is on while spotlightEnabled.
//
// The casts are made again only when their answer can differ: the cone moved
// or changed, or something a ray inside its bounds can meet did.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/dynamic_mesh.hpp"
#include "engine/render/light.hpp"

namespace ms {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Rgba&) const = default;
};

class LightCone : public Behaviour {
public:
    int wedges = 36;
    float dist = 20;
    float width = 2, height = 2;
    Rgba _color{1, 1, 1, 0.25f};
    std::vector<std::string> collidesWith;  // tags; empty: every collider
    int gizmoWedges = 4;
    bool spotlightEnabled = true;
    float spotAnglePercent = 100, rangePercent = 100;

    std::vector<Vec3> verts;
    std::vector<std::uint32_t> tris;
    std::vector<float> hits;  // per rim vertex: the hit distance, or -1 for none
    Ref<DynamicMesh> mat;
    Ref<Light> lt;
    float dist0 = -1, width0 = -1, sAP0 = -1, rP0 = -1;

    const Rgba& color() const { return _color; }
    void SetColor(const Rgba& value);
    // Colour as three numbers and an alpha, for scenarios and content.
    void SetColorVector(Vec3 rgb) { SetColor({rgb.x, rgb.y, rgb.z, _color.a}); }
    const std::vector<float>& hitsRead() const { return hits; }

    void Start() override;
    void Update() override;

    void BuildVertices();
    void ApplyLightSettings();

private:
    // What the last casts were made from.
    struct CastInputs {
        Vec3 origin;
        Quat rotation;
        int wedges = -1;
        float dist = 0, width = 0, height = 0;
        std::uint64_t world = 0;
        std::uint64_t tagChanges = 0;
        bool operator==(const CastInputs&) const = default;
    };
    CastInputs Inputs() const;
    void BuildVertices(const CastInputs& in);
    void BuildTriangles();
    // The mesh's colour and fade from the cone's.
    void ApplyMeshLook();
    // The nearest hit along the ray on a collider that counts, or a negative distance.
    float Cast(Vec3 origin, Vec3 direction, float length) const;

    CastInputs cast_;
    std::vector<std::string> castTags_;
};

}  // namespace ms
