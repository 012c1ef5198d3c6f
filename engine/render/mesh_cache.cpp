/*
 * Turns library models into GPU buffers on first use and keeps them by name. Get and GetTextured
 * look in their own map, then ask FindModel, then Upload, which works out bounds and blockers and
 * calls UploadLevel for the full mesh and, when untextured, for simplified ones. LevelFor later
 * picks among those. A null map entry marks a name that draws the fallback cube. Uploading needs a
 * current OpenGL context.
 */
#include "engine/render/mesh_cache.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/log.hpp"
#include "engine/render/fallback_mesh.hpp"
#include "engine/render/flat_vertex_sharing.hpp"
#include "engine/render/mesh_layout.hpp"
#include "engine/render/model_library.hpp"
#include "engine/render/model_lod.hpp"

namespace ms {

namespace {

// Grid cells of the coarser levels, in model units (metres for the library's models).
constexpr float kLevelCells[] = {0.1f, 0.2f, 0.4f, 0.8f};
// A level is kept only when it saves at least this share of the previous one's triangles.
constexpr float kMinSaving = 0.2f;

// Each component becomes -511..511 and keeps its low 10 bits in two's complement: 1 is 0x1ff and
// -1 is 0x201. So (0, 1, 0) packs to 0x7fc00, with the top two bits left 0.
std::uint32_t PackNormal(Vec3 n) {
    auto component = [](float v) {
        const int q = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
        return static_cast<std::uint32_t>(q) & 0x3ffu;
    };
    return component(n.x) | component(n.y) << 10 | component(n.z) << 20;
}

std::uint8_t PackUnit(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

PackedVertex Pack(const MeshVertex& v) {
    return {{v.position.x, v.position.y, v.position.z},
            PackNormal(v.normal),
            {PackUnit(v.color.x), PackUnit(v.color.y), PackUnit(v.color.z), 255}};
}

// Clamped, so coordinates outside 0..1 stick to the edge instead of repeating.
std::uint16_t PackUv(float v) { return static_cast<std::uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

// Textured: every face keeps its own corners, since the texture coordinates differ per face.
GpuMeshLevel UploadLevel(const MeshData& flat, float cellSize, bool textured) {
    // `sharing` must outlive `shared`, which refers to it for untextured meshes; textured ones are
    // read from `flat` without a copy.
    MeshData sharing;
    if (!textured) sharing = ShareFlatVertices(flat);
    const MeshData& shared = textured ? flat : sharing;
    std::vector<PackedVertex> packed;
    std::vector<TexturedVertex> withUv;
    if (textured) {
        withUv.reserve(shared.vertices.size());
        for (const MeshVertex& v : shared.vertices) withUv.push_back({Pack(v), {PackUv(v.u), PackUv(v.v)}});
    } else {
        packed.reserve(shared.vertices.size());
        for (const MeshVertex& v : shared.vertices) packed.push_back(Pack(v));
    }

    GpuMeshLevel level;
    level.cellSize = cellSize;
    level.indexCount = static_cast<int>(shared.indices.size());
    level.vertexArray = gl::MakeVertexArray();
    level.vertices = gl::MakeBuffer();
    level.indices = gl::MakeBuffer();
    // The vertex array records the index buffer binding and the attribute pointers, so it must be
    // bound before they are set. Each pointer takes the buffer bound to GL_ARRAY_BUFFER at that
    // moment.
    glBindVertexArray(level.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, level.vertices.id());
    if (textured)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(withUv.size() * sizeof(TexturedVertex)), withUv.data(),
                     GL_STATIC_DRAW);
    else
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                     GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, level.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shared.indices.size() * sizeof(std::uint32_t)),
                 shared.indices.data(), GL_STATIC_DRAW);
    // TexturedVertex begins with a PackedVertex, so the same offsets serve both; the stride
    // differs, 24 bytes against 20.
    const GLsizei stride = textured ? sizeof(TexturedVertex) : sizeof(PackedVertex);
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(PackedVertex, color)));
    if (textured) {
        glEnableVertexAttribArray(kAttribUv);
        glVertexAttribPointer(kAttribUv, 2, GL_UNSIGNED_SHORT, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(TexturedVertex, uv)));
    }
    // The instance attributes are pointed at the frame's instance buffer per draw.
    for (int i = 0; i < kInstanceAttribCount; ++i) glVertexAttribDivisor(kAttribInstanceFirst + i, 1);
    // Unbound so that later index buffer binds cannot change this vertex array.
    glBindVertexArray(0);
    return level;
}

}  // namespace

// Levels run from fine to coarse, so the last that fits wins: with cells 0, 0.1 and 0.4, an error
// of 0.3 gives 0.1. The full model is the answer when nothing else fits.
const GpuMeshLevel& GpuMesh::LevelFor(float maxError) const {
    const GpuMeshLevel* best = &levels.front();
    for (const GpuMeshLevel& level : levels)
        if (level.cellSize <= maxError) best = &level;
    return *best;
}

std::unique_ptr<GpuMesh> MeshCache::Upload(const MeshData& data, bool textured) {
    auto mesh = std::make_unique<GpuMesh>();
    mesh->boundsCentre = (data.boundsMin + data.boundsMax) * 0.5f;
    mesh->boundsMin = data.boundsMin;
    mesh->boundsMax = data.boundsMax;
    mesh->boundsRadius = 0;
    // The farthest vertex gives a sphere no larger than the one around the box.
    for (const MeshVertex& v : data.vertices)
        mesh->boundsRadius = std::max(mesh->boundsRadius, Distance(v.position, mesh->boundsCentre));
    mesh->blockers = FindSolidBoxes(data);
    mesh->levels.push_back(UploadLevel(data, 0, textured));
    if (textured) return mesh;
    std::size_t triangles = data.indices.size() / 3;
    for (float cell : kLevelCells) {
        // Simplified from the full mesh, so errors do not build up from level to level.
        const MeshData coarse = SimplifyMesh(data, cell);
        const std::size_t count = coarse.indices.size() / 3;
        if (count == 0) break;
        // From 1000 triangles, a level of 850 is skipped (over 800) and the next is still measured
        // against 1000; one of 600 is kept, and the following must come down to 480.
        if (static_cast<float>(count) > static_cast<float>(triangles) * (1 - kMinSaving)) continue;
        mesh->levels.push_back(UploadLevel(coarse, cell, false));
        triangles = count;
    }
    return mesh;
}

const GpuMesh& MeshCache::Get(std::string_view model, Log& log) {
    auto found = byName_.find(std::string(model));
    if (found != byName_.end()) return found->second ? *found->second : *fallback_;
    const MeshData* data = FindModel(model);
    // Made before a null entry can be stored, since a later hit on such an entry dereferences it.
    if (!fallback_) fallback_ = Upload(FallbackCube(), false);
    if (!data || data->indices.empty()) {
        log.Warning("MeshRenderer: no model named \"" + std::string(model) + "\"; drawing a cube");
        byName_.emplace(std::string(model), nullptr);
        return *fallback_;
    }
    // The map owns its meshes through pointers and drops none, so returned references stay valid
    // while the cache lives.
    auto [it, inserted] = byName_.emplace(std::string(model), Upload(*data, false));
    return *it->second;
}

const GpuMesh& MeshCache::GetTextured(std::string_view model, Log& log) {
    auto found = texturedByName_.find(std::string(model));
    if (found != texturedByName_.end()) return found->second ? *found->second : *texturedFallback_;
    const MeshData* data = FindModel(model);
    if (!texturedFallback_) texturedFallback_ = Upload(FallbackCube(), true);
    if (!data || data->indices.empty()) {
        Get(model, log);  // logs the unknown name once
        texturedByName_.emplace(std::string(model), nullptr);
        return *texturedFallback_;
    }
    auto [it, inserted] = texturedByName_.emplace(std::string(model), Upload(*data, true));
    return *it->second;
}

}  // namespace ms
