#pragma once
// Builds a flat-shaded, vertex-coloured mesh from primitives placed through a
// stack of affine transforms. Every face gets its own vertices, so lighting
// shows crisp facets; face normals come from the placed geometry, so
// non-uniform scales and mirrors keep them correct and pointing outward.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/model_library.hpp"

namespace ms::models {

// p' = ax * p.x + ay * p.y + az * p.z + t
struct Affine {
    Vec3 ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1}, t{};

    static Affine TRS(Vec3 translation, Quat rotation = {}, Vec3 scale = Vec3::One());
    Vec3 Point(Vec3 p) const { return ax * p.x + ay * p.y + az * p.z + t; }
    Vec3 Direction(Vec3 d) const { return ax * d.x + ay * d.y + az * d.z; }
    Affine operator*(const Affine& inner) const;  // `inner` applies first
};

// A point of a surface of revolution: `radius` from the axis, `along` the
// fraction of the way from the start to the end of the axis.
struct ProfilePoint {
    float radius;
    float along;
};

class MeshBuilder {
public:
    // Restores the previous placement when it goes out of scope.
    class Scope {
    public:
        explicit Scope(MeshBuilder& b) : builder_(&b) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { builder_->stack_.pop_back(); }

    private:
        MeshBuilder* builder_;
    };

    MeshBuilder();

    // Places everything added while the scope lives: translate, rotate, then
    // scale (a negative scale mirrors).
    [[nodiscard]] Scope Push(Vec3 translation, Quat rotation = {}, Vec3 scale = Vec3::One());
    void SetColor(Vec3 color) { color_ = color; }
    Vec3 color() const { return color_; }

    void Box(Vec3 center, Vec3 size, Quat rotation = {});
    // A box with its edges and corners cut by `bevel` metres.
    void BevelBox(Vec3 center, Vec3 size, float bevel, Quat rotation = {});
    // Eight corners in box order: bit 0 picks +X, bit 1 +Y, bit 2 +Z.
    void Hexahedron(const std::array<Vec3, 8>& corners);
    // A block whose top (size topX x topZ, shifted by topOffsetZ) is smaller
    // than its bottom: car cabins, roofs, hulls. `center` is the middle of the base.
    void Taper(Vec3 baseCenter, Vec3 bottomSize, float topX, float topZ, float topOffsetZ = 0);
    // Full height at the back (-Z), sloping down to a front edge at the bottom.
    void Wedge(Vec3 center, Vec3 size, Quat rotation = {});
    void Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    // A frustum; a zero radius ends in a point.
    void Cone(Vec3 from, Vec3 to, float radiusFrom, float radiusTo, int sides = 8);
    void Sphere(Vec3 center, Vec3 radii, int segments = 8, int rings = 5);
    void Capsule(Vec3 from, Vec3 to, float radius, int sides = 8, int capRings = 2);
    // A torus around `axis`: `radius` to the middle of the tube, `tube` thick.
    void Ring(Vec3 center, Vec3 axis, float radius, float tube, int segments = 12, int sides = 4);
    // A surface of revolution from `from` to `to`, capped where the profile
    // starts or ends off the axis. `phase` turns the first side (radians).
    void Lathe(Vec3 from, Vec3 to, std::span<const ProfilePoint> profile, int sides, float phase = 0);
    void Lathe(Vec3 from, Vec3 to, std::initializer_list<ProfilePoint> profile, int sides, float phase = 0) {
        Lathe(from, to, std::span<const ProfilePoint>(profile.begin(), profile.size()), sides, phase);
    }
    // One convex planar polygon whose front faces `facing`.
    void Polygon(std::span<const Vec3> corners, Vec3 facing);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 facing) {
        const Vec3 pts[] = {a, b, c, d};
        Polygon(pts, facing);
    }

    std::size_t triangleCount() const { return indices_.size() / 3; }
    MeshData Build() &&;

private:
    // Faces list corner indices; a triangle leaves the fourth as -1.
    void ConvexSolid(std::span<const Vec3> points, std::span<const std::array<int, 4>> faces);
    const Affine& top() const { return stack_.back(); }

    std::vector<Affine> stack_;
    Vec3 color_{0.8f, 0.8f, 0.8f};
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// Rotation that swings a limb hanging along -Y forward (towards +Z) by `deg`.
inline Quat Pitch(float deg) { return Quat::AngleAxis(-deg, Vec3::Right()); }
// Rotation that swings a limb hanging along -Y out towards +X by `deg`.
inline Quat Roll(float deg) { return Quat::AngleAxis(deg, Vec3::Forward()); }
inline Quat Yaw(float deg) { return Quat::AngleAxis(deg, Vec3::Up()); }

}  // namespace ms::models
