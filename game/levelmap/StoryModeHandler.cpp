/*
 * Passes the chosen mode to the next scene through the store.
 */
#include "game/levelmap/StoryModeHandler.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"

namespace ms {

void StoryModeHandler::GotoLevelManagerScene(int StoryMode) {
    // Stored before the load is requested, so the mode is already in place for whatever the
    // loading scene leads to.
    store().SetInt("story", StoryMode);
    game().LoadScene("StorytoLevelManagerLoading");
}

void RegisterStoryModeHandler(Registry& registry) {
    registry.Class<StoryModeHandler>("StoryModeHandler")
        .Op("GotoLevelManagerScene", &StoryModeHandler::GotoLevelManagerScene);
}

}  // namespace ms
