/*
 * The first player contact only closes the trigger and starts a routine, which does the counting
 * and the removal in two timed steps.
 */
#include "game/missions/missinstate.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void missinstate::OnTriggerEnter(Collider& other) {
    if (taken_ || !IsPlayer(other)) return;
    // Set before the routine starts: the count is still a second away, and another contact
    // meanwhile would start a second routine.
    taken_ = true;
    SwitchOffCollider(gameObject());
    StartRoutine(Taken());
}

Routine missinstate::Taken() {
    co_await Wait(1);
    SetActive(Family_CAr, true);
    CountObjective(game());
    ClearMarker(gameObject());
    co_await Wait(1);
    game().Destroy(gameObject());
}

void RegisterMissinstate(Registry& registry) {
    registry.Class<missinstate>("missinstate").Field("Family_CAr", &missinstate::Family_CAr);
}

}  // namespace ms
