/*
 * Ties the hostage's animation to the shared kill counter.
 */
#include "game/missions/level2condition.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/missions/hostage_pose.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void level2condition::Update() {
    const int count = game().Shared<GameHandlerShared>().NOK;
    // Asked again each frame while the count holds; at other counts nothing is requested, so the
    // animator is left alone.
    if (count == 1 || count == 2) RequestState(Man, kHandsUp);
}

void RegisterLevel2condition(Registry& registry) {
    registry.Class<level2condition>("level2condition").Field("Man", &level2condition::Man);
}

}  // namespace ms
