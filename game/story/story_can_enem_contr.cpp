/*
 * Holds the continue control of the story page and the two shared flags behind it. Enabling the
 * component clears both flags; story_continue hides the page and sets both, and Story polls them
 * to release its enemies and to mute its ticking.
 */
#include "game/story/story_can_enem_contr.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"

namespace ms {

void story_can_enem_contr::OnEnable() {
    auto& shared = game().Shared<story_can_enem_contrShared>();
    // A flag still set from an earlier continue would make Story release its enemies before the
    // page is closed.
    shared.active_enemies = false;
    shared.continuehogya = false;
}

void story_can_enem_contr::story_continue() {
    SetActive(story_canvas, false);
    auto& shared = game().Shared<story_can_enem_contrShared>();
    shared.continuehogya = true;
    shared.active_enemies = true;
}

void RegisterStory_can_enem_contr(Registry& registry) {
    registry.Class<story_can_enem_contr>("story_can_enem_contr")
        .Field("story_canvas", &story_can_enem_contr::story_canvas)
        .Op("story_continue", &story_can_enem_contr::story_continue);
    registry.Shared<story_can_enem_contrShared>("story_can_enem_contr")
        .Field("active_enemies", &story_can_enem_contrShared::active_enemies)
        .Field("continuehogya", &story_can_enem_contrShared::continuehogya);
}

}  // namespace ms
