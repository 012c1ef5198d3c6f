/*
 * Makes a coarser mesh by merging vertices that share a grid cell. A first pass gives each vertex
 * a cell and sums the positions per cell; a second maps triangles onto cells and keeps one per
 * distinct cell triple and winding. The last pass writes the survivors out with fresh normals. The
 * second pass reads the cell averages, so the first must be complete before it starts.
 */
#include "engine/render/model_lod.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ms {

namespace {

struct Cell {
    Vec3 sum;
    int count = 0;
    // Divides by count, which must not be zero.
    Vec3 centre() const { return sum / static_cast<float>(count); }
};

struct Survivor {
    std::array<std::uint32_t, 3> cells;
    Vec3 color;
    float area;  // of the original triangle
};

std::uint64_t CellKey(Vec3 p, Vec3 origin, float size) {
    auto axis = [&](float v, float o) {
        // The limit is 2^21 - 1, so each axis fits 21 bits and the three fill 63 bits of the key
        // without overlapping. Positions beyond the grid fall into its edge cells.
        return static_cast<std::uint64_t>(std::clamp(std::floor((v - o) / size), 0.0f, 2097151.0f));
    };
    return axis(p.x, origin.x) | axis(p.y, origin.y) << 21 | axis(p.z, origin.z) << 42;
}

// The same three cells in any rotation, and the same winding, give one key.
std::array<std::uint32_t, 3> Canonical(std::array<std::uint32_t, 3> c) {
    while (c[0] > c[1] || c[0] > c[2]) c = {c[1], c[2], c[0]};
    // The smallest cell comes first: {5, 2, 7} and {7, 5, 2} both become {2, 7, 5}, while the
    // opposite winding {5, 7, 2} becomes {2, 5, 7} and stays a separate triangle.
    return c;
}

struct TriangleKeyHash {
    std::size_t operator()(const std::array<std::uint32_t, 3>& c) const {
        return (static_cast<std::size_t>(c[0]) * 73856093u) ^ (static_cast<std::size_t>(c[1]) * 19349663u) ^
               (static_cast<std::size_t>(c[2]) * 83492791u);
    }
};

}  // namespace

MeshData SimplifyMesh(const MeshData& mesh, float cellSize) {
    MeshData out;
    // Averages cannot leave the box that encloses their points, so the source's bounds still hold.
    out.boundsMin = mesh.boundsMin;
    out.boundsMax = mesh.boundsMax;
    // Written as a negation so that NaN, too, returns the mesh unchanged.
    if (!(cellSize > 0)) return mesh;
    // Half a cell of margin puts vertices lying on the minimum in the middle of the first cell,
    // not on its border, where rounding could split them.
    const Vec3 origin = mesh.boundsMin - Vec3::One() * (cellSize * 0.5f);

    // Each distinct position counts once towards its cell's average.
    std::unordered_map<std::uint64_t, std::uint32_t> cellOf;
    std::vector<Cell> cells;
    std::vector<std::uint32_t> vertexCell(mesh.vertices.size());
    std::unordered_map<std::uint64_t, std::uint32_t> seenPosition;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 p = mesh.vertices[i].position;
        // cells.size() is the index the new cell gets from the push below; for a known key the
        // stored index is kept.
        auto [it, added] = cellOf.try_emplace(CellKey(p, origin, cellSize), static_cast<std::uint32_t>(cells.size()));
        if (added) cells.push_back({});
        vertexCell[i] = it->second;
        const std::uint64_t exact = (static_cast<std::uint64_t>(std::hash<float>{}(p.x)) * 31 +
                                     std::hash<float>{}(p.y)) * 31 + std::hash<float>{}(p.z);
        if (seenPosition.try_emplace(exact, it->second).second) {
            cells[it->second].sum += p;
            ++cells[it->second].count;
        }
    }

    std::unordered_map<std::array<std::uint32_t, 3>, std::size_t, TriangleKeyHash> byCells;
    std::vector<Survivor> survivors;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) continue;
        const std::array<std::uint32_t, 3> corner{vertexCell[a], vertexCell[b], vertexCell[c]};
        if (corner[0] == corner[1] || corner[1] == corner[2] || corner[0] == corner[2]) continue;
        const Vec3 before = Cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                  mesh.vertices[c].position - mesh.vertices[a].position);
        const Vec3 after = Cross(cells[corner[1]].centre() - cells[corner[0]].centre(),
                                 cells[corner[2]].centre() - cells[corner[0]].centre());
        // A dot product of zero or less means the face turned by 90 degrees or more. The length
        // test also guarantees a usable normal later.
        if (Dot(before, after) <= 0 || after.SqrLength() < 1e-12f) continue;  // turned over or flat
        // The cross product's length is twice the area, which serves as well since it is only
        // compared with others of its kind.
        const float area = before.Length();
        auto [it, added] = byCells.try_emplace(Canonical(corner), survivors.size());
        if (added) {
            survivors.push_back({corner, mesh.vertices[c].color, area});
        } else if (area > survivors[it->second].area) {
            // Only colour and area change hands; the corners are the same cells, so the geometry
            // is already right.
            survivors[it->second].color = mesh.vertices[c].color;
            survivors[it->second].area = area;
        }
    }

    // Triangles share no vertices, since each needs its own normal and colour.
    out.vertices.reserve(survivors.size() * 3);
    out.indices.reserve(survivors.size() * 3);
    for (const Survivor& s : survivors) {
        const Vec3 p0 = cells[s.cells[0]].centre(), p1 = cells[s.cells[1]].centre(), p2 = cells[s.cells[2]].centre();
        const Vec3 normal = Cross(p1 - p0, p2 - p0).Normalized();
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        for (Vec3 p : {p0, p1, p2}) out.vertices.push_back({p, normal, s.color});
        out.indices.insert(out.indices.end(), {first, first + 1, first + 2});
    }
    return out;
}

}  // namespace ms
