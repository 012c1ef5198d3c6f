/*
 * Holds geometry that game code replaces at run time. Each change copies in the new data and
 * raises version_, which tells the renderer that its GPU copy is stale; enabling joins the game's
 * RenderScene, disabling or destruction leaves it.
 */
#include "engine/render/dynamic_mesh.hpp"

#include "engine/content/registry.hpp"
#include "engine/render/render_scene.hpp"

namespace ms {

// The render slot, GPU handles and version counters are left at their defaults. The copy thus
// starts with version_ 1 against uploadedVersion_ 0, and gets buffers of its own.
DynamicMesh::DynamicMesh(const DynamicMesh& other)
    : Behaviour(other),
      color(other.color),
      alpha(other.alpha),
      fadeLength(other.fadeLength),
      vertices_(other.vertices_),
      triangles_(other.triangles_) {}

DynamicMesh::~DynamicMesh() {
    if (renderSlot_.scene) renderSlot_.scene->Leave(*this);
}

void DynamicMesh::SetVertices(const std::vector<Vec3>& vertices) {
    vertices_ = vertices;
    ++version_;
}

void DynamicMesh::SetTriangles(const std::vector<std::uint32_t>& triangles) {
    triangles_ = triangles;
    ++version_;
}

void DynamicMesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    ++version_;
}

void DynamicMesh::OnEnable() { RenderScene::Of(game()).Join(*this); }
void DynamicMesh::OnDisable() { RenderScene::Of(game()).Leave(*this); }

void RegisterDynamicMesh(Registry& registry) {
    registry.Class<DynamicMesh>("DynamicMesh")
        .Field("color", &DynamicMesh::color)
        .Field("alpha", &DynamicMesh::alpha)
        .Field("fadeLength", &DynamicMesh::fadeLength);
}

}  // namespace ms
