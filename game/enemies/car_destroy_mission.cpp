/*
 * Adds hits on this car to `NOK` in the shared game handler state, the one total for all cars of
 * the hunt.
 */
#include "game/enemies/car_destroy_mission.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/store/store.hpp"
#include "game/enemies/HazardTags.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void car_destroy_mission::OnTriggerEnter(Collider& other) {
    const GameObject& hitter = other.gameObject();
    if (!(hitter.CompareTag("E_Plane") || hitter.CompareTag("Rocket"))) return;
    // The level is looked up at each hit and defaults to 0, for which no hit counts.
    const int level = store().GetInt(kCurrentLevelKey, 0);
    if (level == 12 || level == 32) game().Shared<GameHandlerShared>().NOK += 1;
}

void Registercar_destroy_mission(Registry& registry) {
    registry.Class<car_destroy_mission>("car_destroy_mission");
}

}  // namespace ms
