/*
 * Measures how tall an object's shown model stands in the world, looking its renderer up on first
 * need and keeping it in the registered field.
 */
#include "game/camera/ShowcaseModel.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/model_library.hpp"

namespace ms {

MeshRenderer* ShowcaseModel::Renderer() {
    if (!renderer) renderer = gameObject().GetComponentInChildren<MeshRenderer>(true);
    return renderer.get();
}

float ShowcaseModel::VisibleHeight() {
    MeshRenderer* shown = Renderer();
    if (!shown) return 0;
    const MeshData* model = FindModel(shown->model.str());
    if (!model) return 0;
    // Bounds from y -0.5 to 1.5 at a world scale of 2 give 4.
    return (model->boundsMax.y - model->boundsMin.y) * shown->transform().lossyScale().y;
}

void RegisterShowcaseModel(Registry& registry) {
    registry.Class<ShowcaseModel>("ShowcaseModel")
        .Field("renderer", &ShowcaseModel::renderer);
}

}  // namespace ms
