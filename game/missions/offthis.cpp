/*
 * The first player contact starts a routine that swaps the two characters and later deactivates
 * this object.
 */
#include "game/missions/offthis.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void offthis::OnEnable() {
    // Enabling can happen again after the arrival; the check keeps an enemy already revealed from
    // being hidden.
    if (!entered_) SetActive(Enemy, false);
}

void offthis::OnTriggerEnter(Collider& other) {
    if (entered_ || !IsPlayer(other)) return;
    entered_ = true;
    SwitchOffCollider(gameObject());
    StartRoutine(Arrived());
}

Routine offthis::Arrived() {
    co_await Wait(1);
    SetActive(Enemy, true);
    SetActive(Woman, false);
    ClearMarker(gameObject());
    co_await Wait(3);
    // Deactivated, not destroyed, so `entered_` keeps its value.
    gameObject().SetActive(false);
}

void RegisterOffthis(Registry& registry) {
    registry.Class<offthis>("offthis")
        .Field("Enemy", &offthis::Enemy)
        .Field("Woman", &offthis::Woman);
}

}  // namespace ms
