/*
 * Builds a cube of side 1 around the origin on the first call and returns that same mesh from then
 * on. Each face has four vertices of its own, because a corner shared between faces would need
 * three normals.
 */
#include "engine/render/fallback_mesh.hpp"

namespace ms {

namespace {

MeshData BuildCube() {
    MeshData mesh;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes spanning the face, chosen so (u x v) points along the normal.
        Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        // For n = (1, 0, 0), u is (0, 1, 0) and v comes out as (0, 0, 1).
        Vec3 v = Cross(n, u);
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners)
            mesh.vertices.push_back(
                {(n + u * c[0] + v * c[1]) * 0.5f, n, Vec3::One(), (c[0] + 1) * 0.5f, (1 - c[1]) * 0.5f});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    }
    mesh.boundsMin = {-0.5f, -0.5f, -0.5f};
    mesh.boundsMax = {0.5f, 0.5f, 0.5f};
    return mesh;
}

}  // namespace

const MeshData& FallbackCube() {
    static const MeshData cube = BuildCube();
    return cube;
}

}  // namespace ms
