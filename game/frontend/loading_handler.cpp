/*
 * Chooses in Start between two ways into Main_Scene: the timed routine, or the window that waits
 * for SkipButton. LateUpdate shows the bar's percentage in both cases.
 */
#include "game/frontend/loading_handler.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/Handling.hpp"

namespace ms {

void loading_handler::Start() {
    if (store().GetInt("Tutorial", 0) != 0) {
        StartRoutine(LoadAfterWait());
    } else {
        Show(TutorialWindow, true);
    }
}

Routine loading_handler::LoadAfterWait() {
    co_await Wait(9.3);
    game().LoadScene("Main_Scene");
}

void loading_handler::LateUpdate() {
    if (LoadImage) ShowNumber(loading_text, FillPercent(LoadImage->fillAmount));
}

// The flag is stored before the scene loads, so the next Start finds a nonzero "Tutorial" and
// takes the timed way.
void loading_handler::SkipButton() {
    store().SetInt("Tutorial", 1);
    game().LoadScene("Main_Scene");
}

void Registerloading_handler(Registry& registry) {
    registry.Class<loading_handler>("loading_handler")
        .Field("TutorialWindow", &loading_handler::TutorialWindow)
        .Field("LoadImage", &loading_handler::LoadImage)
        .Field("loading_text", &loading_handler::loading_text)
        .Op("SkipButton", &loading_handler::SkipButton);
}

}  // namespace ms
