/*
 * Handles a car's destruction in two stages: the hit swaps in the wreck and the hidden enemy at
 * once, and RemoveCar takes the car away after a delay. The enabled state of the box collider
 * serves as the "not yet destroyed" flag between hits.
 */
#include "game/enemies/destroycar.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/HazardTags.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {

void destroycar::OnTriggerEnter(Collider& other) {
    GameObject& hitter = other.gameObject();
    if (!IsPlayerWeapon(hitter)) return;
    auto* box = GetComponent<BoxCollider>();
    // The collider going off is what makes the car destroyed once.
    if (!box || !box->enabled()) return;
    // Comes after the guard, so a rocket is used up only by the hit that destroys the car.
    if (hitter.CompareTag("Rocket")) game().Destroy(hitter);
    box->SetEnabled(false);
    if (spawnCar) game().Instantiate(*spawnCar, transform().position(), transform().rotation());
    if (Enemy) Enemy->SetActive(true);
    // The car object outlives the hit by a second, so its marker is emptied now rather than left
    // until removal.
    if (auto* marker = GetComponent<MiniMapMarker>()) {
        marker->target = nullptr;
        marker->icon.clear();
    }
    Invoke(&destroycar::RemoveCar, kRemoveSeconds);
}

void destroycar::RemoveCar() {
    log().Info("working");
    game().Destroy(gameObject());
}

void Registerdestroycar(Registry& registry) {
    registry.Class<destroycar>("destroycar")
        .Field("spawnCar", &destroycar::spawnCar)
        .Field("Enemy", &destroycar::Enemy);
}

}  // namespace ms
