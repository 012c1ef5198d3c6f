#include "game/missions/missionComplete.hpp"

#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"

namespace ms {

void missionComplete::LevelComplete() {
    // The level map's own flag for a won level: "Level" + n.
    store().SetInt("Level" + std::to_string(store().GetInt("CurrentLevel", 0)), 1);
    game().LoadScene(0);
}

void RegisterMissionComplete(Registry& registry) {
    registry.Class<missionComplete>("missionComplete").Op("LevelComplete", &missionComplete::LevelComplete);
}

}  // namespace ms
