/*
 * Finds the animator and raises flags on it for the operations declared in the header. Awake has
 * to fill the animator before an operation is called, or Raise has nothing to set.
 */
#include "game/player/Actions.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void Actions::Awake() {
    // An animator assigned in the scene wins; the object's own is the fallback.
    if (!animator) animator = GetComponent<Animator>();
}

// Without an animator the call is silently dropped, so the operations may be wired to a model that
// has none.
void Actions::Raise(const std::string& parameter) {
    if (animator) animator->SetBool(parameter, true);
}

void RegisterActions(Registry& registry) {
    registry.Class<Actions>("Actions")
        .Field("animator", &Actions::animator)
        .Op("Dead1", &Actions::Dead1)
        .Op("Dead2", &Actions::Dead2)
        .Op("Dead3", &Actions::Dead3)
        .Op("Dead4", &Actions::Dead4)
        .Op("StrafeLeft", &Actions::StrafeLeft)
        .Op("StrafeRight", &Actions::StrafeRight)
        .Op("Idle", &Actions::Idle)
        .Op("Idle2", &Actions::Idle2)
        .Op("Attack", &Actions::Attack)
        .Op("TurnLeft", &Actions::TurnLeft)
        .Op("TurnRight", &Actions::TurnRight)
        .Op("ChangeToWalk", &Actions::ChangeToWalk)
        .Op("ChangeToWeels", &Actions::ChangeToWeels)
        .Op("MoveWeelsForwad", &Actions::MoveWeelsForwad)
        .Op("MoveWeelsForwad2", &Actions::MoveWeelsForwad2)
        .Op("MoveWeelsBack", &Actions::MoveWeelsBack)
        .Op("WalkForwad", &Actions::WalkForwad)
        .Op("WalkForwad2", &Actions::WalkForwad2)
        .Op("WalkBack", &Actions::WalkBack);
}

}  // namespace ms
