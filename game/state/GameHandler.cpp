// The mission controller: mission start, cutscene, briefing and the per-frame HUD.
#include "game/state/GameHandler.hpp"

#include <string>

#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/store/store.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/frontend/Handling.hpp"
#include "game/missions/Add_Enemy.hpp"
#include "game/missions/CarLevel.hpp"
#include "game/state/level_setting.hpp"

namespace ms {
GameHandlerShared& GameHandler::shared() const { return game().Shared<GameHandlerShared>(); }

void GameHandler::Start() {
    GameHandlerShared& s = shared();
    s.RobotCamera = Robot_Camera;
    s.Kill_Check = false;

    SetActive(Robot_Camera, false);
    SetActive(MF_Canvas, false);
    SetActive(MobileInput, false);
    SetActive(InstructionPanel, true);

    const int robot = store().GetInt("CurrentItemInPlay", 0);
    level_ = store().GetInt("CurrentLevel", 0);
    Player = Pick(Players, robot);
    bike = Pick(bikes, robot);
    SetActive(Player, true);
    SetActive(Pick(Levels, level_ - 1), true);
    Profile = Pick(player_profile, robot);

    s.NOK = 0;
    s.PlayerDead = false;
    s.PlayerDead1 = false;
    s.condition_checker = false;
    SetActive(timeShower, false);
    if (M_C) M_C->Stop();
    if (M_f) M_f->Stop();
    SetActive(Touch_Control, false);

    Cutscene = Pick(CutScenes, level_ - 1);
    SetActive(Cutscene, true);
    SetActive(CutsceneCamera, true);
    SetActive(CutSceneCanvas, true);

    SetActive(After_mc, false);
    if (touch_pad) touch_pad->smoothing = game().Shared<HandlingShared>().touchsmooth;
    SetActive(Profile, true);
    if (Death_voice) Death_voice->Stop();

    if (Ambulanscounter) Ambulanscounter->text.clear();
    SetActive(canvas, true);
    SetActive(Car_Icon, false);
    SetActive(Amb_Icon, false);
    SetActive(Pause_Btn, false);

    StartRoutine(delaySkipBtn());
    StartRoutine(delay());
}

Routine GameHandler::delaySkipBtn() {
    co_await Wait(4);
    SetActive(SkipBtn, true);
}

Routine GameHandler::delay() {
    co_await Wait(18);
    EndCutscene();
}

void GameHandler::EndCutscene() {
    SetActive(CutsceneCamera, false);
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
    game().Shared<Add_EnemyShared>().Check_Cutscene = true;
}

void GameHandler::SkipCutScene() {
    SetActive(CutsceneCamera, false);
    SetActive(Robot_Camera, true);
    SetActive(MobileInput, true);
    SetActive(Pause_Btn, true);
    SetActive(Cutscene, false);
    SetActive(CutSceneCanvas, false);
    game().Shared<Add_EnemyShared>().Check_Cutscene = true;
}

void GameHandler::Continue() {
    HideBigBanner(game());
    SetActive(InstructionPanel, false);
    SetActive(MobileInput, true);
    SetActive(Pause_Btn, true);
    SetActive(Touch_Control, true);
    game().Shared<CarLevelShared>().Robotcanvas = true;
}

Routine GameHandler::Hidedeathicon() {
    co_await Wait(2);
    SetActive(Death_icon, false);
}

void GameHandler::LateUpdate() {
    GameHandlerShared& s = shared();
    const int target = game().Shared<level_settingShared>().enemies_count;
    ShowNumber(Kill_Count, s.NOK);
    ShowNumber(Total_Count, target);
    ShowNumber(Score, store().GetInt("Score", 0));

    if (s.NOK == target && !s.condition_checker) {
        MissionComplete();
        s.condition_checker = true;
    }
    if (s.Kill_Check) {
        SetActive(Death_icon, true);
        if (Death_voice) Death_voice->Play();
        StartRoutine(Hidedeathicon());
        s.Kill_Check = false;
    }
    if (s.PlayerDead1) OpenRevivePanel();
    LevelSpecificFrame();
}

void GameHandler::LevelSpecificFrame() {
    if (level_ == 9 || level_ == 29) {
        SetActive(mainCanvas, false);
        SkipCutScene();
    }
    const bool carCounter = level_ == 12 || level_ == 32;
    const bool ambulanceCounter = level_ == 15 || level_ == 35;
    if (carCounter || ambulanceCounter) {
        SetActive(Enemy_Img, false);
        SetActive(Car_Icon, carCounter);
        SetActive(canvas, true);
        SetActive(Amb_Icon, ambulanceCounter);
        ShowNumber(Ambulanscounter, shared().NOK);
    }
}

}  // namespace ms
