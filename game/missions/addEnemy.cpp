/*
 * Counts on entry but keeps the object for one more second.
 */
#include "game/missions/addEnemy.hpp"

#include "engine/content/registry.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void addEnemy::OnTriggerEnter(Collider& other) {
    if (taken_ || !IsPlayer(other)) return;
    // Guards that second: with the collider's switch-off, it keeps the objective from counting
    // twice.
    taken_ = true;
    CountObjective(game());
    ClearMarker(gameObject());
    SwitchOffCollider(gameObject());
    game().Destroy(gameObject(), 1);
}

void RegisterAddEnemy(Registry& registry) { registry.Class<addEnemy>("addEnemy"); }

}  // namespace ms
