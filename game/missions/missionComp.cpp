/*
 * Enabling the panel starts one routine that activates its parts in a fixed order with waits
 * between them. The number of stars comes from the shared mission state and decides how long the
 * middle of the sequence lasts. The buttons come last, so more stars delay them.
 */
#include "game/missions/missionComp.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

void missionComp::OnEnable() { StartRoutine(Reveal()); }

Routine missionComp::Reveal() {
    co_await Wait(0.5);
    SetActive(MCCanvas, true);
    co_await Wait(1.5);
    SetActive(MC_Image, true);
    co_await Wait(1.5);
    SetActive(ScoreText, true);
    co_await Wait(1.5);
    SetActive(Double_COins, true);
    co_await Wait(1);
    // Read 6 s after enabling (0.5 + 1.5 + 1.5 + 1.5 + 1), so the value at that moment counts, not
    // the one at the start.
    const int stars = game().Shared<GameHandlerShared>().starsnumber;
    // Any other value shows no star and goes straight on to the buttons. With 3 stars they appear
    // at 6, 7.5 and 9 s, and `Next` at 10.5 s.
    if (stars >= 1 && stars <= 3) {
        SetActive(star1, true);
        if (stars >= 2) {
            co_await Wait(1.5);
            SetActive(star2, true);
        }
        if (stars == 3) {
            co_await Wait(1.5);
            SetActive(star3, true);
        }
    }
    co_await Wait(1.5);
    SetActive(Next, true);
    co_await Wait(1.5);
    SetActive(Home, true);
    co_await Wait(1.5);
    SetActive(restart, true);
}

void RegisterMissionComp(Registry& registry) {
    registry.Class<missionComp>("missionComp")
        .Field("MCCanvas", &missionComp::MCCanvas)
        .Field("MC_Image", &missionComp::MC_Image)
        .Field("ScoreText", &missionComp::ScoreText)
        .Field("Double_COins", &missionComp::Double_COins)
        .Field("star1", &missionComp::star1)
        .Field("star2", &missionComp::star2)
        .Field("star3", &missionComp::star3)
        .Field("Next", &missionComp::Next)
        .Field("Home", &missionComp::Home)
        .Field("restart", &missionComp::restart);
}

}  // namespace ms
