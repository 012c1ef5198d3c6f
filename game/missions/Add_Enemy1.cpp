/*
 * Splits one pickup over a routine: latch and collider first, then the count, then the removal.
 */
#include "game/missions/Add_Enemy1.hpp"

#include "engine/content/registry.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void Add_Enemy1::OnTriggerEnter(Collider& other) {
    if (taken_ || !IsPlayer(other)) return;
    // Set before the routine starts, so a second player collider entering during the waits cannot
    // count again.
    taken_ = true;
    SwitchOffCollider(gameObject());
    StartRoutine(Taken());
}

Routine Add_Enemy1::Taken() {
    co_await Wait(1);
    CountObjective(game());
    ClearMarker(gameObject());
    co_await Wait(1);
    game().Destroy(gameObject());
}

void RegisterAdd_Enemy1(Registry& registry) { registry.Class<Add_Enemy1>("Add_Enemy1"); }

}  // namespace ms
