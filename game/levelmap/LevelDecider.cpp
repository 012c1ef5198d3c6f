/*
 * Activates one section in Start and hides none, so the others stay as the scene has them.
 */
#include "game/levelmap/LevelDecider.hpp"

#include "engine/content/registry.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/Handling.hpp"

namespace ms {

void LevelDecider::Start() {
    const int story = store().GetInt("story", 1);
    // Story 1 is element 0; a value below 1 or past the list shows nothing.
    if (story < 1 || story > static_cast<int>(LevelManagerSection.size())) return;
    Show(LevelManagerSection[static_cast<std::size_t>(story - 1)], true);
}

void RegisterLevelDecider(Registry& registry) {
    registry.Class<LevelDecider>("LevelDecider")
        .Field("LevelManagerSection", &LevelDecider::LevelManagerSection);
}

}  // namespace ms
