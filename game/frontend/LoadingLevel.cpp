/*
 * Start requests the banner and starts the timed routine, while Update only copies the bar's fill
 * into the label.
 */
#include "game/frontend/LoadingLevel.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/frontend/Handling.hpp"

namespace ms {

void LoadingLevel::Start() {
    RequestBigBanner(game());
    StartRoutine(LoadAfterWait());
}

Routine LoadingLevel::LoadAfterWait() {
    // The wait does not look at the bar, so the scene loads after 5 s however full it is.
    co_await Wait(5);
    HideBigBanner(game());
    game().LoadScene(SceneName);
}

void LoadingLevel::Update() {
    if (LoadingImage) ShowNumber(loadingTxt, FillPercent(LoadingImage->fillAmount));
}

void RegisterLoadingLevel(Registry& registry) {
    registry.Class<LoadingLevel>("LoadingLevel")
        .Field("SceneName", &LoadingLevel::SceneName)
        .Field("LoadingImage", &LoadingLevel::LoadingImage)
        .Field("loadingTxt", &LoadingLevel::loadingTxt);
}

}  // namespace ms
