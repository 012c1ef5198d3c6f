/*
 * Records the win through the level manager, then asks for scene 0.
 */
#include "game/missions/missionComplete.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/levelmap/LevelManager.hpp"

namespace ms {

void missionComplete::LevelComplete() {
    // Done before the scene change, so the win is already recorded when the next scene loads.
    LevelManager::LevelCompleted(store());
    game().LoadScene(0);
}

void RegisterMissionComplete(Registry& registry) {
    registry.Class<missionComplete>("missionComplete").Op("LevelComplete", &missionComplete::LevelComplete);
}

}  // namespace ms
