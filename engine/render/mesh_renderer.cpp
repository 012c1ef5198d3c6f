/*
 * Ties a mesh renderer to its game's render scene: enabling joins it, disabling takes it out, and
 * registration exposes five fields to the content by name.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/content/registry.hpp"
#include "engine/render/render_scene.hpp"

namespace ms {

MeshRenderer::~MeshRenderer() {
    // Does nothing while the slot holds no scene.
    if (renderSlot_.scene) renderSlot_.scene->Leave(*this);
}

void MeshRenderer::OnEnable() { RenderScene::Of(game()).Join(*this); }
void MeshRenderer::OnDisable() { RenderScene::Of(game()).Leave(*this); }

void RegisterMeshRenderer(Registry& registry) {
    registry.Class<MeshRenderer>("MeshRenderer")
        .Field("model", &MeshRenderer::model)
        .Field("material", &MeshRenderer::material)
        .Field("texture", &MeshRenderer::texture)
        .Field("color", &MeshRenderer::color)
        .Field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace ms
