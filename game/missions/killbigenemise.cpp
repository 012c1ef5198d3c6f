/*
 * Shows one enemy when the shared counter is exactly 2 and the shared permission is up.
 */
#include "game/missions/killbigenemise.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void killbigenemise::Update() {
    bool& condition = game().Shared<killbigenemiseShared>().condition;
    if (game().Shared<GameHandlerShared>().NOK != 2 || !condition) return;
    SetActive(E1, true);
    // Uses the permission up, so the enemy is not switched on again each frame while the counter
    // stays at 2.
    condition = false;
}

void RegisterKillbigenemise(Registry& registry) {
    registry.Class<killbigenemise>("killbigenemise").Field("E1", &killbigenemise::E1);
    registry.Shared<killbigenemiseShared>("killbigenemise")
        .Field("condition", &killbigenemiseShared::condition);
}

}  // namespace ms
