#pragma once
// A mesh that a behaviour makes and remakes in code (vertices in the object's
// own space, three indices a triangle), drawn see-through in one colour after
// the solid models: its light adds to what lies behind it, both faces shown,
// and it hides nothing. With a fadeLength its light thins out with the
// distance from the object's origin, gone at that length (a beam of light).
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/gl_resources.hpp"
#include "engine/render/render_slot.hpp"

namespace ms {

class DynamicMesh : public Behaviour {
public:
    DynamicMesh() = default;
    DynamicMesh(const DynamicMesh& other);
    ~DynamicMesh() override;

    Vec3 color{1, 1, 1};
    float alpha = 0.25f;
    float fadeLength = 0;

    void SetVertices(const std::vector<Vec3>& vertices);
    void SetTriangles(const std::vector<std::uint32_t>& triangles);
    void Clear();
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    // Grows with every change, so the renderer uploads a changed mesh only.
    std::uint32_t version() const { return version_; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderScene;
    friend class TranslucentPass;
    RenderSlot renderSlot_;
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> triangles_;
    std::uint32_t version_ = 1;
    // The GPU copy, made and refreshed by the renderer.
    gl::Handle vertexArray_, vertexBuffer_, indexBuffer_;
    std::uint32_t uploadedVersion_ = 0;
};

}  // namespace ms
