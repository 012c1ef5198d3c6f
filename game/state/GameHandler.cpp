// The mission controller: mission start, cutscene, briefing and the per-frame
// HUD; the pause menu and the buttons that leave the mission; the end of a
// mission: victory with stars and coins, the revive offer when the player
// dies, failure, and the double-coins offer.
#include "game/state/GameHandler.hpp"

#include <string>

#include "engine/content/registry.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/frontend/Handling.hpp"
#include "game/missions/Add_Enemy.hpp"
#include "game/missions/CarLevel.hpp"
#include "game/player/Attacks.hpp"
#include "game/player/Transformation.hpp"
#include "game/state/GameData.hpp"
#include "game/state/Pages.hpp"
#include "game/state/level_setting.hpp"
#include "kit/character/follow_camera.hpp"
#include "kit/character/health_status.hpp"
#include "kit/minimap/mini_map.hpp"
#include "kit/vehicles/car_camera.hpp"

namespace ms {
namespace {

constexpr float kPausedTimeScale = 0.000001f;  // not 0: the pause keeps the clock barely moving
constexpr int kFullHealth = 120;
constexpr int kCoinsPerKill = 100;

// 12 kills give 1200. Victory and the double-coins offer both work out their sum here, so the
// amounts agree.
int KillReward(int kills) { return Saturate(std::int64_t{kCoinsPerKill} * kills); }

// A null object, or one without a health status, is left alone, so callers can pass the result of
// a tag search directly.
void SetHealth(GameObject* object, int value) {
    if (HealthStatus* health = object ? HealthStatus::Of(*object) : nullptr) health->SetHealth(value);
}

void PointMiniMapAt(const Ref<GameObject>& map, const Ref<GameObject>& target) {
    if (MiniMap* miniMap = map ? map->GetComponent<MiniMap>() : nullptr) miniMap->SetTarget(target);
}

}  // namespace

// This state belongs to the run and not to one handler, which is why Start has to reset the
// mission's part of it.
GameHandlerShared& GameHandler::shared() const { return game().Shared<GameHandlerShared>(); }

// Levels count from 1 and the lists from 0, so level 1 is entry 0 and an unset level 0 becomes -1.
// Subtracting in 64 bits keeps the lowest int from overflowing.
int GameHandler::LevelIndex() const { return Saturate(std::int64_t{level_} - 1); }

// Sets the scene up for one mission: resets the shared state, picks the robot and level from the
// store, puts the briefing and cutscene up and hides the play controls. Continue later closes the
// briefing, and EndCutscene or SkipCutScene closes the cutscene; the two are independent of each
// other.
void GameHandler::Start() {
    GameHandlerShared& s = shared();
    // Published so that code without this handler's fields can reach the camera; RealPlayerRestore
    // also takes it from here.
    s.RobotCamera = Robot_Camera;
    s.Kill_Check = false;

    SetActive(Robot_Camera, false);
    SetActive(MF_Canvas, false);
    SetActive(MobileInput, false);
    SetActive(InstructionPanel, true);

    // The shop's Play stores this index. It selects from several parallel lists, so Players, bikes
    // and player_profile must keep the same robot order.
    const int robot = store().GetInt("CurrentItemInPlay", 0);
    level_ = store().GetInt("CurrentLevel", 0);
    Player = Pick(Players, robot);
    bike = Pick(bikes, robot);
    SetActive(Player, true);
    SetActive(Pick(Levels, LevelIndex()), true);
    Profile = Pick(player_profile, robot);

    // These values outlive the previous mission. A condition_checker left true would keep
    // LateUpdate from ever completing this one, and an old NOK would count towards the new target.
    s.NOK = 0;
    s.PlayerDead = false;
    s.PlayerDead1 = false;
    s.condition_checker = false;
    SetActive(timeShower, false);
    if (M_C) M_C->Stop();
    if (M_f) M_f->Stop();
    SetActive(Touch_Control, false);

    Cutscene = Pick(CutScenes, LevelIndex());
    SetActive(Cutscene, true);
    SetActive(CutsceneCamera, true);
    SetActive(CutSceneCanvas, true);

    SetActive(After_mc, false);
    // Takes the touch smoothing from the shared handling settings once, so a later change there
    // does not reach the pad through this handler.
    if (touch_pad) touch_pad->smoothing = game().Shared<HandlingShared>().touchsmooth;
    SetActive(Profile, true);
    if (Death_voice) Death_voice->Stop();

    if (Ambulanscounter) Ambulanscounter->text.clear();
    SetActive(canvas, true);
    SetActive(Car_Icon, false);
    SetActive(Amb_Icon, false);
    SetActive(Pause_Btn, false);

    // Two timers run side by side from here: the skip button appears after 4 s and the cutscene
    // ends by itself after 18 s.
    StartRoutine(delaySkipBtn());
    StartRoutine(delay());
}

// Start does not hide SkipBtn, so the button must be inactive in the scene for this wait to have
// an effect.
Routine GameHandler::delaySkipBtn() {
    co_await Wait(4);
    SetActive(SkipBtn, true);
}

Routine GameHandler::delay() {
    co_await Wait(18);
    EndCutscene();
}

// The automatic end of the cutscene. Unlike SkipCutScene it first looks for an object tagged
// "drone", because such a level is not handed to the robot camera.
void GameHandler::EndCutscene() {
    SetActive(CutsceneCamera, false);
    // In a drone level the controls and pause button come on, Robot_Camera is not switched on and
    // Check_Cutscene is not raised.
    if (game().FindWithTag("drone")) {
        SetActive(MobileInput, true);
        SetActive(Pause_Btn, true);
        SetActive(Cutscene, false);
        SetActive(CutSceneCanvas, false);
        return;
    }
    SetActive(Robot_Camera, true);
    SetActive(MobileInput, true);
    SetActive(Cutscene, false);
    SetActive(CutSceneCanvas, false);
    // Marks the cutscene as over for the code that shares Add_Enemy's state; SkipCutScene raises
    // the same flag.
    game().Shared<Add_EnemyShared>().Check_Cutscene = true;
}

// Besides the skip button's operation, LevelSpecificFrame calls this every frame on levels 9 and
// 29. Each step therefore sets a fixed state; a step that must happen once, such as starting a
// routine or playing a sound, does not belong here.
void GameHandler::SkipCutScene() {
    SetActive(CutsceneCamera, false);
    SetActive(Robot_Camera, true);
    SetActive(MobileInput, true);
    SetActive(Pause_Btn, true);
    SetActive(Cutscene, false);
    SetActive(CutSceneCanvas, false);
    game().Shared<Add_EnemyShared>().Check_Cutscene = true;
}

// Closes the briefing that Start opened and brings back Touch_Control, which Start hid and the
// cutscene's end does not restore.
void GameHandler::Continue() {
    HideBigBanner(game());
    SetActive(InstructionPanel, false);
    SetActive(MobileInput, true);
    SetActive(Pause_Btn, true);
    SetActive(Touch_Control, true);
    game().Shared<CarLevelShared>().Robotcanvas = true;
}

// Each kill notice starts its own 2 s timer. When notices come close together, the earliest timer
// to finish hides the icon.
Routine GameHandler::Hidedeathicon() {
    co_await Wait(2);
    SetActive(Death_icon, false);
}

// Turns shared flags set elsewhere into screen changes: it refreshes the counters, then checks for
// completion, a kill notice and the player's death. Kill_Check and PlayerDead1 are requests that
// are lowered once handled, while condition_checker stays up until the next Start.
void GameHandler::LateUpdate() {
    GameHandlerShared& s = shared();
    const int target = game().Shared<level_settingShared>().enemies_count;
    ShowNumber(Kill_Count, s.NOK);
    ShowNumber(Total_Count, target);
    ShowNumber(Score, store().GetInt("Score", 0));

    // With a target of 10, the frame that reads 10 kills completes the mission. NOK still equals
    // the target on later frames, so without condition_checker the victory would start again each
    // time.
    if (s.NOK == target && !s.condition_checker) {
        MissionComplete();
        s.condition_checker = true;
    }
    if (s.Kill_Check) {
        SetActive(Death_icon, true);
        if (Death_voice) Death_voice->Play();
        StartRoutine(Hidedeathicon());
        // Lowered so that one notice plays the sound once; several kills before the same frame
        // share a single notice.
        s.Kill_Check = false;
    }
    // OpenRevivePanel lowers PlayerDead1 itself, so the panel opens once per death.
    if (s.PlayerDead1) OpenRevivePanel();
    LevelSpecificFrame();
}

// Adjusts the HUD for particular levels, which come in pairs 20 apart: 9 and 29, 12 and 32, 15 and
// 35. It runs every frame, so on those levels it overrides whatever other code does to the same
// objects.
void GameHandler::LevelSpecificFrame() {
    if (level_ == 9 || level_ == 29) {
        SetActive(mainCanvas, false);
        SkipCutScene();
    }
    const bool carCounter = level_ == 12 || level_ == 32;
    const bool ambulanceCounter = level_ == 15 || level_ == 35;
    // At most one of the two flags is true, so they also serve as the icons' states: level 12
    // shows Car_Icon and hides Amb_Icon, level 15 the reverse. Both kinds of level show their
    // kills in Ambulanscounter.
    if (carCounter || ambulanceCounter) {
        SetActive(Enemy_Img, false);
        SetActive(Car_Icon, carCounter);
        SetActive(canvas, true);
        SetActive(Amb_Icon, ambulanceCounter);
        ShowNumber(Ambulanscounter, shared().NOK);
    }
}

// --- pause menu and leaving the mission ---

void GameHandler::Pause() {
    RequestBigBanner(game());
    HideBigBanner(game());
    if (Pause_panel) Pause_panel->SetActive(true);
    // Resume, Restart and Home set the scale back to 1. A new way out of the pause menu has to do
    // so too, or the game stays at this near standstill.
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
    // CurrentLevel and CurrentItemInPlay are left as they are in the store, so the handler's Start
    // picks the same level and robot again.
    game().LoadScene("Main_Scene");
    game().time().timeScale = 1;
}

void GameHandler::Home() {
    ShowInterstitial(game());
    HideBigBanner(game());
    // The pause menu may have slowed the clock, so it is restored before leaving the mission.
    game().time().timeScale = 1;
    StopTopBanners(game());
    game().LoadScene("MainMenuLoading");
}

void GameHandler::Next() {
    ShowInterstitial(game());
    HideBigBanner(game());
    // CurrentLevel is not advanced here; this only moves on to the LevelManager scene.
    game().LoadScene("LevelManager");
}

// Opens the rating page and then leaves for the main menu, whereas More_Games opens its page and
// stays in the mission.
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

void GameHandler::Camera_Change() {
    // With no car camera in the scene, or no CarCamera on it, the button does nothing.
    GameObject* camera = game().FindWithTag(kCarCameraTag);
    if (!camera) return;
    if (auto* car = camera->GetComponent<CarCamera>()) car->ChangeView();
}

// --- end of the mission ---

void GameHandler::MissionComplete() {
    if (M_C) M_C->Play();
    ShowInterstitial(game());
    RequestBigBanner(game());

    GameHandlerShared& s = shared();
    // Stars depend on the health left, and without a player or a health status none are stored.
    if (HealthStatus* status = Player ? HealthStatus::Of(*Player) : nullptr) {
        const std::string key = "Stars" + std::to_string(level_);
        for (int stars = 1; stars <= 3; ++stars) {
            // Indexed by star count, so entry 0 is filler. Health 85 passes 0 and 70 but not 100:
            // the loop stores 1, then 2, and stops. On level 7 that leaves "Stars7" at 2.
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
    // The coins are not paid here but in Victory, once the banner has been up for 3 s.
    StartRoutine(Victory());
}

Routine GameHandler::Victory() {
    // Stored before the wait, so the level counts as done even if the player leaves while the
    // banner is showing.
    store().SetInt("Level" + std::to_string(level_), 1);
    co_await Wait(3);
    SetActive(MC_Canvas, true);
    SetActive(Mc_P, false);
    SetActive(Mc_P_car, false);
    SetActive(Mc_AnimText, false);
    SetActive(After_mc, false);
    // Read after the wait, so the reward follows NOK as it stands when the result canvas opens.
    const int reward = KillReward(shared().NOK);
    GameData(game()).AddCoins(reward);
    if (CompleteScore) CompleteScore->text = std::to_string(reward);
}

// Only asks for the video. The extra coins come from Real_Double_Coinss, a separate operation.
void GameHandler::Real_Double_Coins() {
    // Says what the video is to pay for, and is set before the video is requested so that the
    // purpose is already in place when it runs.
    game().Shared<RewardedVideoShared>().Reward_Check = "Double_The_Coins";
    ShowRewardedVideo(game());
}

// Pays the mission's reward a second time on top of Victory's payment. With 12 kills Victory paid
// 1200, this adds another 1200, and the label shows the total, 2400.
void GameHandler::Real_Double_Coinss() {
    const int reward = KillReward(shared().NOK);
    GameData(game()).AddCoins(reward);
    if (CompleteScore) CompleteScore->text = std::to_string(Saturate(std::int64_t{2} * reward));
    // Keeps the button from being pressed for a further payment.
    if (DoubleCoin_Btn) DoubleCoin_Btn->interactable = false;
}

void GameHandler::CancelDoubleCoins() {
    if (M_C) M_C->Play();
    SetActive(wacthAds_pnl, false);
    game().time().timeScale = 1;
    const int reward = KillReward(shared().NOK);
    GameData(game()).AddCoins(reward);
    if (CompleteScore) CompleteScore->text = std::to_string(reward);
}

// Offers a revive after a death. The panel leads either to RealPlayerRestore, which puts the
// player back, or to CancelRestore, which fails the mission.
void GameHandler::OpenRevivePanel() {
    SetActive(Carcanvas, false);
    SetActive(restorePanel, true);
    SetActive(MF_AnimTextGM, false);
    SetActive(MF_Canvas, false);
    // A full stop, unlike the pause menu's tiny scale. RealPlayerRestore and CancelRestore each
    // set it back to 1.
    game().time().timeScale = 0;
    // Without this, LateUpdate would open the panel again on every following frame.
    shared().PlayerDead1 = false;

    // A car camera in the scene is taken to mean that the player died while driving: it is
    // switched off, the object tagged "Player" is destroyed and the view returns to the robot
    // camera.
    if (GameObject* carCamera = game().FindWithTag(kCarCameraTag)) {
        carCamera->SetActive(false);
        if (GameObject* vehicle = game().FindWithTag("Player")) game().Destroy(*vehicle);
        SetActive(Robot_Camera, true);
    }
}

// Like Real_Double_Coins, this records the purpose and shows the video; the revive itself is
// RealPlayerRestore.
void GameHandler::PlayerRestore() {
    game().Shared<RewardedVideoShared>().Reward_Check = "Revive_Player";
    ShowRewardedVideo(game());
}

// Brings the player back as the robot, whatever listed form they died in. vehicleNumber chooses
// between a full reset of the controls, attacks and other forms, and a shorter one for forms 1 and
// 2.
void GameHandler::RealPlayerRestore() {
    const int form = game().Shared<TransformationShared>().vehicleNumber;
    const Quat reviveRotation = RobotPosition ? RobotPosition->transform().rotation() : Quat::Identity();
    // Moves the robot to where the object tagged "Player" stands, facing as RobotPosition does.
    // The tag is looked up at the call and not here. If it leads to the robot itself, the position
    // stays and only the rotation changes.
    auto placeRobot = [&] {
        GameObject* tagged = game().FindWithTag("Player");
        if (Player && tagged) Player->transform().SetPositionAndRotation(tagged->transform().position(), reviveRotation);
    };

    if (form == 0 || form == 3 || form == 4 || form == 5 || form == 6 || form == 8) {
        // Health is filled on the tagged object here and on Player further down, since the two can
        // be different objects.
        SetHealth(game().FindWithTag("Player"), kFullHealth);
        SetActive(mainCanvas, true);
        PointMiniMapAt(minmapCirlce, Player);
        SetActive(bike, false);
        SetActive(Robot_Camera, true);
        SetActive(Player, true);
        game().Shared<AttacksShared>().Refill();
        SetHealth(Player.get(), kFullHealth);
        placeRobot();
        // Puts the other forms away along with the objects that go with them, so that they do not
        // stay on beside the revived robot.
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
        // The camera may have been following another form, so it is pointed back at the robot.
        if (GameObject* camera = shared().RobotCamera.get())
            if (auto* follow = camera->GetComponent<FollowCamera>()) follow->SetTarget(Player);
        game().time().timeScale = 1;
    } else if (form == 1 || form == 2) {
        // The shorter revive: it does not refill attacks, put the other forms away or change the
        // camera's target.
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
        // The clock restarts last, so the game stays frozen until the robot, its health and the
        // HUD are ready.
        game().time().timeScale = 1;
    }
}

// Declining the revive fails the mission: the failure text and canvas come up, and the object
// tagged "Player" is destroyed.
void GameHandler::CancelRestore() {
    MissionFailed();
    if (M_f) M_f->Play();
    SetActive(MF_Canvas, true);
    SetActive(restorePanel, false);
    if (GameObject* player = game().FindWithTag("Player")) game().Destroy(*player);
    // OpenRevivePanel stopped the clock. It has to run again for the 3 s wait in loss() to pass.
    game().time().timeScale = 1;
}

// Shows the failure text and ads. It pays no coins and stores nothing about the level; the failure
// canvas and sound are added by CancelRestore.
void GameHandler::MissionFailed() {
    SetActive(MF_AnimTextGM, true);
    SetActive(mainCanvas, false);
    if (MF_AnimText) MF_AnimText->Play("MC_textAnim");
    StartRoutine(loss());
    ShowInterstitial(game());
    RequestBigBanner(game());
}

// Takes away only the animated text, so a failure canvas opened by CancelRestore stays up.
Routine GameHandler::loss() {
    co_await Wait(3);
    SetActive(MF_AnimTextGM, false);
}

// Ties fields and operations to the names by which content refers to them, so renaming a string
// here breaks whatever uses the old one. The routines are registered through Start methods of
// their own, under the routine's name.
void RegisterGameHandler(Registry& registry) {
    registry.Class<GameHandler>("GameHandler")
        .Field("Players", &GameHandler::Players)
        .Field("bikes", &GameHandler::bikes)
        .Field("player_profile", &GameHandler::player_profile)
        .Field("Levels", &GameHandler::Levels)
        .Field("CutScenes", &GameHandler::CutScenes)
        .Field("Player", &GameHandler::Player)
        .Field("bike", &GameHandler::bike)
        .Field("Profile", &GameHandler::Profile)
        .Field("Cutscene", &GameHandler::Cutscene)
        .Field("CutsceneCamera", &GameHandler::CutsceneCamera)
        .Field("CutSceneCanvas", &GameHandler::CutSceneCanvas)
        .Field("SkipBtn", &GameHandler::SkipBtn)
        .Field("Robot_Camera", &GameHandler::Robot_Camera)
        .Field("Carcanvas", &GameHandler::Carcanvas)
        .Field("Arcanvas", &GameHandler::Arcanvas)
        .Field("mainCanvas", &GameHandler::mainCanvas)
        .Field("canvas", &GameHandler::canvas)
        .Field("MobileInput", &GameHandler::MobileInput)
        .Field("Touch_Control", &GameHandler::Touch_Control)
        .Field("touch_pad", &GameHandler::touch_pad)
        .Field("Pause_Btn", &GameHandler::Pause_Btn)
        .Field("Pause_panel", &GameHandler::Pause_panel)
        .Field("InstructionPanel", &GameHandler::InstructionPanel)
        .Field("Kill_Count", &GameHandler::Kill_Count)
        .Field("Total_Count", &GameHandler::Total_Count)
        .Field("Score", &GameHandler::Score)
        .Field("Ambulanscounter", &GameHandler::Ambulanscounter)
        .Field("Death_icon", &GameHandler::Death_icon)
        .Field("Enemy_Img", &GameHandler::Enemy_Img)
        .Field("Car_Icon", &GameHandler::Car_Icon)
        .Field("Amb_Icon", &GameHandler::Amb_Icon)
        .Field("timeShower", &GameHandler::timeShower)
        .Field("M_C", &GameHandler::M_C)
        .Field("M_f", &GameHandler::M_f)
        .Field("Death_voice", &GameHandler::Death_voice)
        .Field("MC_Canvas", &GameHandler::MC_Canvas)
        .Field("MF_Canvas", &GameHandler::MF_Canvas)
        .Field("Mc_P", &GameHandler::Mc_P)
        .Field("Mc_P_car", &GameHandler::Mc_P_car)
        .Field("Mc_AnimText", &GameHandler::Mc_AnimText)
        .Field("Mc_AnimTextGM", &GameHandler::Mc_AnimTextGM)
        .Field("MF_AnimText", &GameHandler::MF_AnimText)
        .Field("MF_AnimTextGM", &GameHandler::MF_AnimTextGM)
        .Field("After_mc", &GameHandler::After_mc)
        .Field("CompleteScore", &GameHandler::CompleteScore)
        .Field("wacthAds_pnl", &GameHandler::wacthAds_pnl)
        .Field("DoubleCoin_Btn", &GameHandler::DoubleCoin_Btn)
        .Field("restorePanel", &GameHandler::restorePanel)
        .Field("RobotPosition", &GameHandler::RobotPosition)
        .Field("minmapCirlce", &GameHandler::minmapCirlce)
        .Field("PlayerBtns", &GameHandler::PlayerBtns)
        .Field("Robot_Button_1", &GameHandler::Robot_Button_1)
        .Field("Robot_Button_2", &GameHandler::Robot_Button_2)
        .Field("Robot_Button_3", &GameHandler::Robot_Button_3)
        .Field("Lion_Buttons", &GameHandler::Lion_Buttons)
        .Field("ufo", &GameHandler::ufo)
        .Field("UfoCan", &GameHandler::UfoCan)
        .Field("UfoCam", &GameHandler::UfoCam)
        .Field("bikeCan", &GameHandler::bikeCan)
        .Field("bikeCam", &GameHandler::bikeCam)
        .Field("Drone", &GameHandler::Drone)
        .Field("Drone_Can", &GameHandler::Drone_Can)
        .Field("Drone_Cam", &GameHandler::Drone_Cam)
        .Op("SkipCutScene", &GameHandler::SkipCutScene)
        .Op("Continue", &GameHandler::Continue)
        .Op("Pause", &GameHandler::Pause)
        .Op("Resume", &GameHandler::Resume)
        .Op("Restart", &GameHandler::Restart)
        .Op("Home", &GameHandler::Home)
        .Op("Next", &GameHandler::Next)
        .Op("Rate", &GameHandler::Rate)
        .Op("More_Games", &GameHandler::More_Games)
        .Op("Camera_Change", &GameHandler::Camera_Change)
        .Op("MissionComplete", &GameHandler::MissionComplete)
        .Op("MissionFailed", &GameHandler::MissionFailed)
        .Op("PlayerRestore", &GameHandler::PlayerRestore)
        .Op("RealPlayerRestore", &GameHandler::RealPlayerRestore)
        .Op("CancelRestore", &GameHandler::CancelRestore)
        .Op("Real_Double_Coins", &GameHandler::Real_Double_Coins)
        .Op("Real_Double_Coinss", &GameHandler::Real_Double_Coinss)
        .Op("CancelDoubleCoins", &GameHandler::CancelDoubleCoins)
        .Op("delay", &GameHandler::StartDelay)
        .Op("delaySkipBtn", &GameHandler::StartDelaySkipBtn)
        .Op("Hidedeathicon", &GameHandler::StartHidedeathicon)
        .Op("Victory", &GameHandler::StartVictory)
        .Op("loss", &GameHandler::StartLoss);
    // The shared state uses the same name as the class. RobotCamera is not registered, as Start
    // fills it in from the handler's own field.
    registry.Shared<GameHandlerShared>("GameHandler")
        .Field("NOK", &GameHandlerShared::NOK)
        .Field("PlayerDead", &GameHandlerShared::PlayerDead)
        .Field("PlayerDead1", &GameHandlerShared::PlayerDead1)
        .Field("Kill_Check", &GameHandlerShared::Kill_Check)
        .Field("condition_checker", &GameHandlerShared::condition_checker)
        .Field("starsnumber", &GameHandlerShared::starsnumber);
}

}  // namespace ms
