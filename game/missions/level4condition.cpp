/*
 * Enabling starts a one-shot timer that switches one object off, while the per-frame update
 * separately polls the shared mission counter to pose the other.
 */
#include "game/missions/level4condition.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/missions/hostage_pose.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void level4condition::OnEnable() { StartRoutine(dellay()); }

Routine level4condition::dellay() {
    co_await Wait(19);
    SetActive(MAn, false);
}

void level4condition::Update() {
    const int count = game().Shared<GameHandlerShared>().NOK;
    // The pose is asked for again on each frame the count is in range; at 0 or 4 the requests just
    // stop.
    if (count >= 1 && count <= 3) RequestState(MAn1, kHandsUp);
}

void RegisterLevel4condition(Registry& registry) {
    registry.Class<level4condition>("level4condition")
        .Field("MAn", &level4condition::MAn)
        .Field("MAn1", &level4condition::MAn1)
        .Op("dellay", &level4condition::dellay);
}

}  // namespace ms
