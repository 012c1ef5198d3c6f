#include "engine/render/mesh_cache.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/log.hpp"
#include "engine/render/fallback_mesh.hpp"
#include "engine/render/mesh_layout.hpp"
#include "engine/render/model_library.hpp"

namespace ms {

std::unique_ptr<GpuMesh> MeshCache::Upload(const MeshData& data) {
    auto mesh = std::make_unique<GpuMesh>();
    mesh->vertexArray = gl::MakeVertexArray();
    mesh->vertices = gl::MakeBuffer();
    mesh->indices = gl::MakeBuffer();
    mesh->indexCount = static_cast<int>(data.indices.size());
    mesh->boundsCentre = (data.boundsMin + data.boundsMax) * 0.5f;
    mesh->boundsRadius = 0;
    for (const MeshVertex& v : data.vertices)
        mesh->boundsRadius = std::max(mesh->boundsRadius, Distance(v.position, mesh->boundsCentre));
    glBindVertexArray(mesh->vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
    // The instance attributes are pointed at the frame's instance buffer per draw.
    for (int i = 0; i < kInstanceAttribCount; ++i) {
        glEnableVertexAttribArray(kAttribInstanceFirst + i);
        glVertexAttribDivisor(kAttribInstanceFirst + i, 1);
    }
    glBindVertexArray(0);
    return mesh;
}

const GpuMesh& MeshCache::Get(std::string_view model, Log& log) {
    auto found = byName_.find(std::string(model));
    if (found != byName_.end()) return found->second ? *found->second : *fallback_;
    const MeshData* data = FindModel(model);
    if (!fallback_) fallback_ = Upload(FallbackCube());
    if (!data || data->indices.empty()) {
        log.Warning("MeshRenderer: no model named \"" + std::string(model) + "\"; drawing a cube");
        byName_.emplace(std::string(model), nullptr);
        return *fallback_;
    }
    auto [it, inserted] = byName_.emplace(std::string(model), Upload(*data));
    return *it->second;
}

}  // namespace ms
