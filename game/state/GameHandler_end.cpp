// The end of a mission: victory with stars and coins, the revive offer when the
// player dies, failure, and the double-coins offer.
#include <string>

#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "engine/core/transform.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/player/AttacksShared.hpp"
#include "game/player/TransformationShared.hpp"
#include "game/state/GameData.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/character/follow_camera.hpp"
#include "kit/character/health_status.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {
namespace {

// The health a revive writes back. The star thresholds in MissionComplete are on the same scale,
// so a player still at 120 is above the highest one, 100.
constexpr int kFullHealth = 120;
// The coins paid for each step of the NOK counter: 7 kills give 700.
constexpr int kCoinsPerKill = 100;

// Does nothing when the object is null or has no HealthStatus, so callers can hand over the result
// of a tag search unchecked.
void SetHealth(GameObject* object, int value) {
    if (HealthStatus* health = object ? HealthStatus::Of(*object) : nullptr) health->SetHealth(value);
}

void PointMiniMapAt(const Ref<GameObject>& map, const Ref<GameObject>& target) {
    if (MiniMap* miniMap = map ? map->GetComponent<MiniMap>() : nullptr) miniMap->SetTarget(target);
}

}  // namespace

// The stars are settled here at once from the health left at this moment; the level's completion
// mark and the coins are left to the Victory routine started at the end.
void GameHandler::MissionComplete() {
    if (M_C) M_C->Play();
    ShowInterstitial(game());
    RequestBigBanner(game());

    GameHandlerShared& s = shared();
    if (HealthStatus* status = Player ? HealthStatus::Of(*Player) : nullptr) {
        const std::string key = "Stars" + std::to_string(level_);
        // Climbs one star at a time and stops at the first threshold the health misses, so the
        // last value written is the result. Health 85 passes 0 and 70 but not 100, which leaves 2
        // stars. Without a player or a HealthStatus neither the store nor starsnumber is touched.
        for (int stars = 1; stars <= 3; ++stars) {
            // Indexed by the star count itself; entry 0 only fills the place, because the loop
            // starts at 1.
            static constexpr int kThreshold[] = {0, 0, 70, 100};
            if (status->health < kThreshold[stars]) break;
            store().SetInt(key, stars);
            s.starsnumber = stars;
        }
    }
    if (Animator* anim = Player ? Player->GetComponentInChildren<Animator>(true) : nullptr) anim->Play("Victory2");

    SetActive(Mc_P, true);
    SetActive(Mc_P_car, true);
    SetActive(mainCanvas, false);
    SetActive(Mc_AnimTextGM, true);
    SetActive(timeShower, false);
    if (Mc_AnimText) Mc_AnimText->Play("MC_textAnim");
    StartRoutine(Victory());
}

Routine GameHandler::Victory() {
    // Stored before the wait, so the level already counts as completed if the player leaves during
    // the three seconds. The coins are added only after the wait.
    store().SetInt("Level" + std::to_string(level_), 1);
    co_await Wait(3);
    SetActive(MC_Canvas, true);
    SetActive(Mc_P, false);
    SetActive(Mc_P_car, false);
    SetActive(Mc_AnimText, false);
    SetActive(After_mc, false);
    // Read after the wait, so a kill that lands during the three seconds is still paid.
    const int reward = kCoinsPerKill * shared().NOK;
    GameData data(store());
    data.SetCoins(data.Coins() + reward);
    if (CompleteScore) CompleteScore->text = std::to_string(reward);
}

void GameHandler::Real_Double_Coins() {
    // The wanted reward is named before the video is shown. No coins move here; Real_Double_Coinss
    // adds them.
    game().Shared<RewardedVideoShared>().Reward_Check = "Double_The_Coins";
    ShowRewardedVideo(game());
}

// Pays the mission's reward a second time on top of what Victory added. With 7 kills Victory paid
// 700, this adds another 700, and the text shows the sum, 1400.
void GameHandler::Real_Double_Coinss() {
    const int reward = kCoinsPerKill * shared().NOK;
    GameData data(store());
    data.SetCoins(data.Coins() + reward);
    if (CompleteScore) CompleteScore->text = std::to_string(2 * reward);
    // Switching the button off keeps a second press from asking for the doubling again.
    if (DoubleCoin_Btn) DoubleCoin_Btn->interactable = false;
}

void GameHandler::CancelDoubleCoins() {
    if (M_C) M_C->Play();
    SetActive(wacthAds_pnl, false);
    game().time().timeScale = 1;
    const int reward = kCoinsPerKill * shared().NOK;
    GameData data(store());
    data.SetCoins(data.Coins() + reward);
    if (CompleteScore) CompleteScore->text = std::to_string(reward);
}

void GameHandler::OpenRevivePanel() {
    SetActive(Carcanvas, false);
    SetActive(restorePanel, true);
    SetActive(MF_AnimTextGM, false);
    SetActive(MF_Canvas, false);
    game().time().timeScale = 0;
    // Clears the one-shot, so one death opens the panel once; PlayerDead stays set.
    shared().PlayerDead1 = false;

    // A car camera in the scene means the player died in the car form. The vehicle carrying the
    // player tag is then removed and the view goes back to the robot's camera.
    if (GameObject* carCamera = game().FindWithTag(kCarCameraTag)) {
        carCamera->SetActive(false);
        if (GameObject* vehicle = game().FindWithTag("Player")) game().Destroy(*vehicle);
        SetActive(Robot_Camera, true);
    }
}

void GameHandler::PlayerRestore() {
    game().Shared<RewardedVideoShared>().Reward_Check = "Revive_Player";
    ShowRewardedVideo(game());
}

// Brings the player back as the robot, whatever form died. The form number picks one of two
// sequences, and a number in neither list, such as 7, changes nothing, the stopped clock included.
void GameHandler::RealPlayerRestore() {
    const int form = game().Shared<TransformationShared>().vehicleNumber;
    // Only the rotation comes from this marker; the position is taken from the tagged object in
    // placeRobot.
    const Quat reviveRotation = RobotPosition ? RobotPosition->transform().rotation() : Quat::Identity();
    // The tag is searched when the lambda runs, not when it is defined, so the result depends on
    // where each branch calls it.
    auto placeRobot = [&] {
        GameObject* tagged = game().FindWithTag("Player");
        if (Player && tagged) Player->transform().SetPositionAndRotation(tagged->transform().position(), reviveRotation);
    };

    if (form == 0 || form == 3 || form == 4 || form == 5 || form == 6 || form == 8) {
        SetHealth(game().FindWithTag("Player"), kFullHealth);
        SetActive(mainCanvas, true);
        PointMiniMapAt(minmapCirlce, Player);
        SetActive(bike, false);
        SetActive(Robot_Camera, true);
        SetActive(Player, true);
        game().Shared<AttacksShared>().Refill();
        SetHealth(Player.get(), kFullHealth);
        placeRobot();
        // Pointers spare copying the references. The bike was already switched off above, and
        // doing it twice is harmless.
        for (const Ref<GameObject>* part : {&ufo, &bike, &Drone, &UfoCan, &bikeCan, &Drone_Can, &UfoCam, &bikeCam, &Drone_Cam})
            SetActive(*part, false);
        SetActive(PlayerBtns, true);
        SetActive(Arcanvas, true);
        SetActive(MobileInput, true);
        SetActive(MF_Canvas, false);
        SetActive(restorePanel, false);
        SetActive(minmapCirlce, true);
        SetActive(Robot_Button_1, true);
        SetActive(Robot_Button_2, true);
        SetActive(Robot_Button_3, true);
        SetActive(Lion_Buttons, false);
        if (GameObject* camera = shared().RobotCamera.get())
            if (auto* follow = camera->GetComponent<FollowCamera>()) follow->SetTarget(Player);
        // Undoes the 0 set by OpenRevivePanel; the other branch does the same.
        game().time().timeScale = 1;
    } else if (form == 1 || form == 2) {
        SetActive(Robot_Camera, true);
        SetActive(Player, true);
        SetHealth(game().FindWithTag("Player"), kFullHealth);
        placeRobot();
        SetActive(Arcanvas, true);
        SetActive(mainCanvas, true);
        SetActive(MF_Canvas, false);
        SetActive(restorePanel, false);
        SetActive(minmapCirlce, true);
        PointMiniMapAt(minmapCirlce, Player);
        game().time().timeScale = 1;
    }
}

// The player turned the revive down: the failure sequence starts first, then its canvas replaces
// the panel and the clock runs again.
void GameHandler::CancelRestore() {
    MissionFailed();
    if (M_f) M_f->Play();
    SetActive(MF_Canvas, true);
    SetActive(restorePanel, false);
    if (GameObject* player = game().FindWithTag("Player")) game().Destroy(*player);
    game().time().timeScale = 1;
}

void GameHandler::MissionFailed() {
    SetActive(MF_AnimTextGM, true);
    SetActive(mainCanvas, false);
    if (MF_AnimText) MF_AnimText->Play("MC_textAnim");
    StartRoutine(loss());
    ShowInterstitial(game());
    RequestBigBanner(game());
}

// Only takes the failure text away; MF_Canvas is shown by CancelRestore, not here.
Routine GameHandler::loss() {
    co_await Wait(3);
    SetActive(MF_AnimTextGM, false);
}

}  // namespace ms
