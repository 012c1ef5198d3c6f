/*
 * Drives the menu from two sources: the store, which keeps coins and the music choice, and
 * HandlingShared, which outlives the scene. Start turns the stored choice into the shared flag,
 * and LateUpdate redraws balance, percentage, bar and icons from the current values. The button
 * methods switch panels, load scenes or open pages, and VolumeHandler keeps flag, store and audio
 * source in step.
 */
#include "game/frontend/Handling.hpp"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/state/GameData.hpp"
#include "game/state/Pages.hpp"

namespace ms {

// Maps 0.426 to 43 and anything above 1 to 100, while negative fills and NaN give 0. The cap comes
// before lround, so infinity cannot reach the integer conversion.
int FillPercent(float fill) {
    if (!(fill >= 0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::fmin(fill, 1.0f) * 100.0f));
}

void Handling::Start() {
    // Keeping the screen awake is the window's (engine/platform/screen_awake).
    auto& shared = game().Shared<HandlingShared>();
    // Only 1 means off, so a player with nothing stored gets the default 2 and starts with music
    // on.
    shared.vloume = store().GetInt("SoundVal", 2) != 1;
    ShowMusicIcons(shared.vloume);
}

void Handling::LateUpdate() {
    auto& shared = game().Shared<HandlingShared>();
    ShowNumber(Score, store().GetInt(std::string(kCoinsKey), 0));
    // Without a LoadingImage the fill counts as 0, so the intro bar never completes here and
    // NeedBar stays as it is.
    const float fill = LoadingImage ? LoadingImage->fillAmount : 0;
    ShowNumber(loading_text, FillPercent(fill));
    // Exact equality works because LoadingBar caps its fill at exactly 1. This branch clears
    // NeedBar, so later frames and later menu visits take the one below.
    if (fill == 1.0f && shared.NeedBar) {
        Show(BackgroundImage, false);
        if (LoadingImage) LoadingImage->gameObject().SetActive(false);
        Show(LoadImage_OFF, false);
        shared.NeedBar = false;
        Show(MainButtons, true);
    } else if (!shared.NeedBar) {
        // MainButtons is left alone in this branch: it runs on each frame and would override
        // whatever else hides the buttons.
        Show(BackgroundImage, false);
        if (LoadingImage) LoadingImage->gameObject().SetActive(false);
        Show(LoadImage_OFF, false);
    }
    ShowMusicIcons(shared.vloume);
}

// The two icons are opposites, so exactly one is switched on when both are set.
void Handling::ShowMusicIcons(bool on) {
    Show(VolumeOn, on);
    Show(VolumeOff, !on);
}

// vloume holds the old state until the last line, so a true value means the music is being
// switched off. The icons and the stored 1 or 2 change even when no BGSound object is found.
void Handling::VolumeHandler() {
    auto& shared = game().Shared<HandlingShared>();
    GameObject* music = game().FindWithTag("BGSound");
    AudioSource* source = music ? music->GetComponent<AudioSource>() : nullptr;
    if (shared.vloume) {
        ShowMusicIcons(false);
        if (source) source->SetEnabled(false);
        store().SetInt("SoundVal", 1);
    } else {
        ShowMusicIcons(true);
        if (source) source->SetEnabled(true);
        store().SetInt("SoundVal", 2);
    }
    shared.vloume = !shared.vloume;
}

void Handling::play() { game().LoadScene("InappLoading"); }

void Handling::rate() { Show(RateUsPanel, true); }
void Handling::rate_yes() { OpenPage(game(), game().settings().GetString("store_pages.rate")); }
void Handling::rate_no() { Show(RateUsPanel, false); }
void Handling::exit() { Show(RateUsPanel, true); }
// First step of leaving: the banner requested here stays through rate_no_exit, and exit_yes or
// exit_no takes it down.
void Handling::rate_exit() {
    RequestBigBanner(game());
    Show(RateExitPanel, true);
}
void Handling::rate_no_exit() {
    Show(RateExitPanel, false);
    Show(ExitPanel, true);
}
// The banner goes first on both platforms, since the web branch stays in the game and loads
// MainMenu.
void Handling::exit_yes() {
    HideBigBanner(game());
#ifdef __EMSCRIPTEN__
    // A page cannot close itself: leaving the game is going back to the menu.
    Show(ExitPanel, false);
    game().LoadScene("MainMenu");
#else
    log().Info("quit");
    game().Quit();
#endif
}
void Handling::exit_no() {
    HideBigBanner(game());
    Show(ExitPanel, false);
}
void Handling::moreapps() { OpenPage(game(), game().settings().GetString("store_pages.more_games")); }

void Handling::CP_Pannel_Hide() {
    Show(CPPanel, false);
    ShowInterstitial(game());
    // Off and on again restarts the buttons' appearance.
    Show(MainButtons, false);
    Show(MainButtons, true);
}

void Handling::languagebutton() { Show(langbtn, true); }
void Handling::closelanguagebutton() { Show(langbtn, false); }
void Handling::openDAILYRewardPnl() { Show(DailyRewardPnl, true); }
void Handling::closedDAILYRewardPnl() { Show(DailyRewardPnl, false); }

void RegisterHandling(Registry& registry) {
    registry.Class<Handling>("Handling")
        .Field("Score", &Handling::Score)
        .Field("RateUsPanel", &Handling::RateUsPanel)
        .Field("RateExitPanel", &Handling::RateExitPanel)
        .Field("ExitPanel", &Handling::ExitPanel)
        .Field("VolumeOn", &Handling::VolumeOn)
        .Field("VolumeOff", &Handling::VolumeOff)
        .Field("BackgroundImage", &Handling::BackgroundImage)
        .Field("LoadingImage", &Handling::LoadingImage)
        .Field("LoadImage_OFF", &Handling::LoadImage_OFF)
        .Field("loading_text", &Handling::loading_text)
        .Field("CPPanel", &Handling::CPPanel)
        .Field("MainButtons", &Handling::MainButtons)
        .Field("langbtn", &Handling::langbtn)
        .Field("DailyRewardPnl", &Handling::DailyRewardPnl)
        .Op("play", &Handling::play)
        .Op("rate", &Handling::rate)
        .Op("rate_yes", &Handling::rate_yes)
        .Op("rate_no", &Handling::rate_no)
        .Op("exit", &Handling::exit)
        .Op("rate_exit", &Handling::rate_exit)
        .Op("rate_no_exit", &Handling::rate_no_exit)
        .Op("exit_yes", &Handling::exit_yes)
        .Op("exit_no", &Handling::exit_no)
        .Op("moreapps", &Handling::moreapps)
        .Op("VolumeHandler", &Handling::VolumeHandler)
        .Op("CP_Pannel_Hide", &Handling::CP_Pannel_Hide)
        .Op("languagebutton", &Handling::languagebutton)
        .Op("closelanguagebutton", &Handling::closelanguagebutton)
        .Op("openDAILYRewardPnl", &Handling::openDAILYRewardPnl)
        .Op("closedDAILYRewardPnl", &Handling::closedDAILYRewardPnl);
    registry.Shared<HandlingShared>("Handling")
        .Field("vloume", &HandlingShared::vloume)
        .Field("NeedBar", &HandlingShared::NeedBar)
        .Field("touchsmooth", &HandlingShared::touchsmooth);
}

}  // namespace ms
