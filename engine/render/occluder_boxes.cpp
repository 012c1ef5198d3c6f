/*
 * Finds axis-aligned boxes among a mesh's triangles. FindSolidBoxes moves a window of twelve
 * consecutive triangles along the index list and asks IsBox whether they form a complete box.
 * Those filling enough of the mesh's bounds are kept, largest first, up to the limit.
 */
#include "engine/render/occluder_boxes.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace ms {

namespace {

constexpr std::size_t kBoxTriangles = 12;

float Volume(const SolidBox& b) { return (b.max.x - b.min.x) * (b.max.y - b.min.y) * (b.max.z - b.min.z); }

// Which side of the box all three corners lie on (0..5: -x +x -y +y -z +z), or -1.
int SideOf(Vec3 a, Vec3 b, Vec3 c, const SolidBox& box) {
    const float planes[6] = {box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z};
    for (int side = 0; side < 6; ++side) {
        auto axis = [&](Vec3 v) { return side < 2 ? v.x : side < 4 ? v.y : v.z; };
        // Exact comparison works because the box's planes were copied from these same corners.
        if (axis(a) == planes[side] && axis(b) == planes[side] && axis(c) == planes[side]) return side;
    }
    return -1;
}

bool AtACorner(Vec3 p, const SolidBox& b) {
    return (p.x == b.min.x || p.x == b.max.x) && (p.y == b.min.y || p.y == b.max.y) &&
           (p.z == b.min.z || p.z == b.max.z);
}

// The caller must make sure that twelve whole triangles follow firstTriangle.
bool IsBox(const MeshData& mesh, std::size_t firstTriangle, SolidBox& box) {
    std::array<Vec3, kBoxTriangles * 3> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::uint32_t index = mesh.indices[firstTriangle * 3 + i];
        if (index >= mesh.vertices.size()) return false;
        corners[i] = mesh.vertices[index].position;
    }
    box = {corners[0], corners[0]};
    for (Vec3 p : corners) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    const Vec3 s = box.max - box.min;
    // A flat or empty extent encloses nothing.
    if (s.x <= 0 || s.y <= 0 || s.z <= 0) return false;
    std::array<float, 6> covered{};
    for (std::size_t t = 0; t < kBoxTriangles; ++t) {
        const Vec3 a = corners[t * 3], b = corners[t * 3 + 1], c = corners[t * 3 + 2];
        if (!AtACorner(a, box) || !AtACorner(b, box) || !AtACorner(c, box)) return false;
        const int side = SideOf(a, b, c, box);
        if (side < 0) return false;
        // Adds up triangle area per side: a 2 by 1 face made of two triangles gets 1 + 1 = 2, its
        // full area.
        covered[static_cast<std::size_t>(side)] += Cross(b - a, c - a).Length() * 0.5f;
    }
    const float faces[6] = {s.y * s.z, s.y * s.z, s.x * s.z, s.x * s.z, s.x * s.y, s.x * s.y};
    for (int side = 0; side < 6; ++side)
        if (std::fabs(covered[side] - faces[side]) > 1e-3f * faces[side]) return false;
    return true;
}

}  // namespace

std::vector<SolidBox> FindSolidBoxes(const MeshData& mesh, int limit, float minShare) {
    const Vec3 bounds = mesh.boundsMax - mesh.boundsMin;
    // The floor keeps the size threshold above zero for a flat mesh when minShare is positive.
    const float boundsVolume = std::max(bounds.x * bounds.y * bounds.z, 1e-9f);
    std::vector<SolidBox> boxes;
    const std::size_t triangles = mesh.indices.size() / 3;
    for (std::size_t t = 0; t + kBoxTriangles <= triangles;) {
        SolidBox box;
        if (IsBox(mesh, t, box)) {
            if (Volume(box) >= minShare * boundsVolume) boxes.push_back(box);
            // Skips the whole box, even one too small to keep, so its triangles aren't used again.
            t += kBoxTriangles;
        } else {
            // Steps by one because a box may start at any triangle.
            ++t;
        }
    }
    std::sort(boxes.begin(), boxes.end(), [](const SolidBox& a, const SolidBox& b) { return Volume(a) > Volume(b); });
    // Cutting after the sort drops the smallest; a negative limit counts as zero.
    boxes.resize(std::min(boxes.size(), static_cast<std::size_t>(std::max(limit, 0))));
    return boxes;
}

}  // namespace ms
