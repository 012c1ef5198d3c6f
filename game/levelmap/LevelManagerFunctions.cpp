/*
 * Moves the stored current level on by one, flags that level as open and loads the map scene,
 * which then starts from the new values.
 */
#include "game/levelmap/LevelManagerFunctions.hpp"

#include <cstdint>
#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "game/state/GameData.hpp"

namespace ms {

void LevelManagerFunctions::NextLevelOpen() {
    // The sum is made in 64 bits so a stored INT_MAX cannot overflow before Saturate narrows it;
    // with nothing stored, 0 + 1 gives level 1.
    const int n = Saturate(std::int64_t{store().GetInt("CurrentLevel", 0)} + 1);
    store().SetInt("CurrentLevel", n);
    store().SetInt("Level" + std::to_string(n), 1);
    game().LoadScene("LevelManager");
}

void RegisterLevelManagerFunctions(Registry& registry) {
    registry.Class<LevelManagerFunctions>("LevelManagerFunctions")
        .Op("NextLevelOpen", &LevelManagerFunctions::NextLevelOpen);
}

}  // namespace ms
