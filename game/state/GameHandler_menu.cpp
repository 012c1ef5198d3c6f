// The mission controller's pause menu and the buttons that leave the mission.
#include "engine/core/game.hpp"
#include "engine/content/settings.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/state/GameHandler.hpp"
#include "game/state/open_page.hpp"
#include "kit/vehicles/car_camera.hpp"

namespace ms {

namespace {
constexpr float kPausedTimeScale = 0.000001f;  // not 0: the pause keeps the clock barely moving
}

// Stops play through the time scale alone; Resume sets it back to 1.
void GameHandler::Pause() {
    RequestBigBanner(game());
    HideBigBanner(game());
    if (Pause_panel) Pause_panel->SetActive(true);
    game().time().timeScale = kPausedTimeScale;
}

void GameHandler::Resume() {
    ShowInterstitial(game());
    HideBigBanner(game());
    if (Pause_panel) Pause_panel->SetActive(false);
    game().time().timeScale = 1;
}

void GameHandler::Restart() {
    ShowInterstitial(game());
    HideBigBanner(game());
    game().LoadScene("Main_Scene");
    // Coming from the pause menu the scale is still close to 0, so it is put back for the reloaded
    // scene.
    game().time().timeScale = 1;
}

// Unlike Restart, this leaves for the menu, so the top banners are stopped as well, before the
// scene is loaded.
void GameHandler::Home() {
    ShowInterstitial(game());
    HideBigBanner(game());
    game().time().timeScale = 1;
    StopTopBanners(game());
    game().LoadScene("MainMenuLoading");
}

void GameHandler::Next() {
    ShowInterstitial(game());
    HideBigBanner(game());
    game().LoadScene("LevelManager");
}

// Opens the page and then also leaves the mission for the main menu, while More_Games opens its
// page and stays in the scene.
void GameHandler::Rate() {
    HideBigBanner(game());
    OpenPage(game(), game().settings().GetString("store_pages.rate"));
    StopTopBanners(game());
    game().LoadScene("MainMenu");
}

void GameHandler::More_Games() {
    HideBigBanner(game());
    OpenPage(game(), game().settings().GetString("store_pages.more_games"));
}

// Works only while a camera with the car tag is found; in other forms the button does nothing.
void GameHandler::Camera_Change() {
    GameObject* camera = game().FindWithTag(kCarCameraTag);
    if (!camera) return;
    if (auto* car = camera->GetComponent<CarCamera>()) car->ChangeView();
}

}  // namespace ms
