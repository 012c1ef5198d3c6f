/*
 * Adds ambulance hits to the mission counter `NOK`, which sits in the shared game handler state
 * and so sums the hits on all ambulances.
 */
#include "game/enemies/ambulansedetroy.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/store/store.hpp"
#include "game/enemies/HazardTags.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void ambulansedetroy::OnTriggerEnter(Collider& other) {
    const GameObject& hitter = other.gameObject();
    if (!(hitter.CompareTag("E_Plane") || hitter.CompareTag("Missile"))) return;
    firehitCount = 0;
    // Read at each hit, so the count follows the level stored at that moment; with none stored it
    // is 0 and nothing counts.
    const int level = store().GetInt(kCurrentLevelKey, 0);
    if (level == 15 || level == 35) game().Shared<GameHandlerShared>().NOK += 1;
}

void Registerambulansedetroy(Registry& registry) {
    registry.Class<ambulansedetroy>("ambulansedetroy")
        .Field("firehitCount", &ambulansedetroy::firehitCount);
}

}  // namespace ms
