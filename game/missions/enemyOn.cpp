/*
 * Runs a single timed routine that shows three enemies and then hides the helicopter.
 */
#include "game/missions/enemyOn.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"

namespace ms {

void enemyOn::OnEnable() { StartRoutine(Release()); }

Routine enemyOn::Release() {
    // The waits add up: 2, 4 and 6 seconds for the enemies, then 7 more, so the helicopter goes at
    // 13.
    co_await Wait(2);
    SetActive(first_enemy, true);
    co_await Wait(2);
    SetActive(second_enemy, true);
    co_await Wait(2);
    SetActive(third_enemy, true);
    co_await Wait(7);
    SetActive(Helicopter, false);
}

void RegisterEnemyOn(Registry& registry) {
    registry.Class<enemyOn>("enemyOn")
        .Field("first_enemy", &enemyOn::first_enemy)
        .Field("second_enemy", &enemyOn::second_enemy)
        .Field("third_enemy", &enemyOn::third_enemy)
        .Field("Helicopter", &enemyOn::Helicopter);
}

}  // namespace ms
