/*
 * One trigger handler serves four component classes that differ in name alone.
 */
#include "game/missions/CollectAndVanish.hpp"

#include "engine/content/registry.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void CollectAndVanish::OnTriggerEnter(Collider& other) {
    if (taken_ || !IsPlayer(other)) return;
    taken_ = true;
    CountObjective(game());
    game().Destroy(gameObject());
}

void RegisterCollectAndVanish(Registry& registry) {
    // Each class is registered under its own name, so content can refer to any of them while the
    // behaviour stays in the base.
    registry.Class<pick_meat>("pick_meat");
    registry.Class<keyy>("keyy");
    registry.Class<level4rem>("level4rem");
    registry.Class<REMOTE>("REMOTE");
}

}  // namespace ms
