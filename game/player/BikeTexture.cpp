#include "game/player/BikeTexture.hpp"

#include "engine/content/registry.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"

namespace ms {

// On waking rather than at start, so the first frame on screen already shows the robot's colours.
void BikeTexture::Awake() {
    const int robot = store().GetInt("CurrentItemInPlay", 0);
    if (robot < 0 || robot >= static_cast<int>(BikeMaterials.size())) return;
    GameObject& model = BikeMesh ? *BikeMesh : gameObject();
    if (MeshRenderer* mesh = model.GetComponentInChildren<MeshRenderer>(true)) mesh->model = BikeMaterials[robot];
}

void RegisterBikeTexture(Registry& registry) {
    registry.Class<BikeTexture>("BikeTexture")
        .Field("BikeMesh", &BikeTexture::BikeMesh)
        .Field("BikeMaterials", &BikeTexture::BikeMaterials);
}

}  // namespace ms
