/*
 * Runs a mid-level interlude through two one-time triggers polled in Update. The first fires when
 * the shared NOK counter equals the configured number: it opens the page, hides the controls and
 * starts the delayed typing. The second fires when the shared active_enemies flag is set: it
 * switches on the new enemies and gives the controls back. The fields check and
 * conditiion_checker, reset in Start, keep each trigger from firing again.
 */
#include "game/story/Story.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/text.hpp"
#include "game/player/Transformation.hpp"
#include "game/state/GameHandler.hpp"
#include "game/story/story_can_enem_contr.hpp"
#include "game/story/typed_text.hpp"

namespace ms {

void Story::Start() {
    conditiion_checker = true;
    check = false;
}

const Ref<GameObject>& Story::Controls() const {
    // The form is read at each call, so hiding and showing each act on the controls of the form in
    // play at that moment.
    return game().Shared<TransformationShared>().player_number == kFormCar ? car_canvas : mobile_control;
}

void Story::Update() {
    // The counter can hold the same value for many frames; without check a new typing routine
    // would start on each of them.
    if (game().Shared<GameHandlerShared>().NOK == story_start_on_enemies && !check) {
        StartRoutine(story_things());
        SetActive(story_canvas, true);
        SetActive(Controls(), false);
        check = true;
    }
    if (game().Shared<story_can_enem_contrShared>().active_enemies && conditiion_checker) {
        SetActive(new_enemies_on, true);
        SetActive(Controls(), true);
        conditiion_checker = false;
    }
}

Routine Story::story_things() {
    co_await Wait(kTypeAfter);
    SetActive(story_canvas, true);
    StartRoutine(TypeText());
}

Routine Story::TypeText() {
    const std::size_t characters = Utf8Length(missionStatements);
    for (std::size_t i = 0; i < characters; ++i) {
        if (story_statement_text) story_statement_text->text += NthCharacter(missionStatements, i);
        // Closing the page does not stop this routine: continuehogya only mutes the tick, and the
        // remaining characters are still appended.
        if (tik && !game().Shared<story_can_enem_contrShared>().continuehogya) tik->Play();
        co_await Wait(letterPause);
    }
}

void RegisterStory(Registry& registry) {
    registry.Class<Story>("Story")
        .Field("story_canvas", &Story::story_canvas)
        .Field("mobile_control", &Story::mobile_control)
        .Field("story_statement_text", &Story::story_statement_text)
        .Field("tik", &Story::tik)
        .Field("missionStatements", &Story::missionStatements)
        .Field("story_start_on_enemies", &Story::story_start_on_enemies)
        .Field("new_enemies_on", &Story::new_enemies_on)
        .Field("car_canvas", &Story::car_canvas)
        .Field("conditiion_checker", &Story::conditiion_checker)
        .Field("check", &Story::check)
        .Field("letterPause", &Story::letterPause)
        .Op("TypeText", &Story::TypeText)
        .Op("story_things", &Story::story_things);
}

}  // namespace ms
