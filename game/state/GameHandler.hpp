#pragma once
// The mission controller, on the object named "GameHandler" of the mission
// scene. At start it switches on the level and the robot that the stored keys
// name and plays the level's cutscene; every frame it keeps the HUD current
// and ends the mission with victory when the kill counter reaches the level's
// target; it owns the pause menu and the buttons that leave the mission, and
// the end of the mission (victory, failure, revive, double coins).
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace ms {

// The controller's class-level fields, the way the rest of the mission talks to it.
struct GameHandlerShared {
    int NOK = 0;                    // kills and objective events of this mission
    bool PlayerDead = false;        // the player has died in this mission
    bool PlayerDead1 = false;       // one-shot: open the revive panel
    bool Kill_Check = false;        // one-shot: flash the kill icon
    bool condition_checker = false; // the victory check has fired
    int starsnumber = 0;            // stars of the mission just won
    Ref<GameObject> RobotCamera;    // the kit camera that follows the robot
};

class GameHandler : public Behaviour {
public:
    // Per robot ("CurrentItemInPlay") and per level ("CurrentLevel" - 1).
    std::vector<Ref<GameObject>> Players, bikes, player_profile;
    std::vector<Ref<GameObject>> Levels, CutScenes;
    // Chosen at start.
    Ref<GameObject> Player, bike, Profile, Cutscene;
    // Cutscene.
    Ref<GameObject> CutsceneCamera, CutSceneCanvas, SkipBtn;
    // Cameras and HUD canvases.
    Ref<GameObject> Robot_Camera, Carcanvas, Arcanvas, mainCanvas, canvas, MobileInput, Touch_Control;
    Ref<TouchPad> touch_pad;
    Ref<GameObject> Pause_Btn, Pause_panel, InstructionPanel;
    // HUD texts and icons.
    Ref<Text> Kill_Count, Total_Count, Score, Ambulanscounter;
    Ref<GameObject> Death_icon, Enemy_Img, Car_Icon, Amb_Icon, timeShower;
    // Sounds.
    Ref<AudioSource> M_C, M_f, Death_voice;
    // End of the mission.
    Ref<GameObject> MC_Canvas, MF_Canvas, Mc_P, Mc_P_car, Mc_AnimTextGM, MF_AnimTextGM, After_mc;
    Ref<Animator> Mc_AnimText, MF_AnimText;
    Ref<Text> CompleteScore;
    Ref<GameObject> wacthAds_pnl;
    Ref<Button> DoubleCoin_Btn;
    Ref<GameObject> restorePanel, RobotPosition, minmapCirlce, PlayerBtns;
    Ref<GameObject> Robot_Button_1, Robot_Button_2, Robot_Button_3, Lion_Buttons;
    Ref<GameObject> ufo, UfoCan, UfoCam, bikeCan, bikeCam, Drone, Drone_Can, Drone_Cam;

    void Start() override;
    void LateUpdate() override;

    // Cutscene and briefing.
    Routine delay();
    Routine delaySkipBtn();
    void SkipCutScene();
    Routine Hidedeathicon();
    void Continue();
    // Pause menu and leaving the mission.
    void Pause();
    void Resume();
    void Restart();
    void Home();
    void Next();
    void Rate();
    void More_Games();
    void Camera_Change();
    // End of the mission.
    void MissionComplete();
    Routine Victory();
    void MissionFailed();
    Routine loss();
    void PlayerRestore();
    void RealPlayerRestore();
    void CancelRestore();
    void Real_Double_Coins();
    void Real_Double_Coinss();
    void CancelDoubleCoins();

    // The timed sequences as operations, so scripts and buttons can start them.
    void StartDelay() { StartRoutine(delay()); }
    void StartDelaySkipBtn() { StartRoutine(delaySkipBtn()); }
    void StartHidedeathicon() { StartRoutine(Hidedeathicon()); }
    void StartVictory() { StartRoutine(Victory()); }
    void StartLoss() { StartRoutine(loss()); }

private:
    GameHandlerShared& shared() const;
    void EndCutscene();
    void OpenRevivePanel();
    void LevelSpecificFrame();
    // The entry of the per-level lists for "CurrentLevel".
    int LevelIndex() const;
    int level_ = 0;  // "CurrentLevel" at start
};

// The tag of the car form's camera.
inline constexpr const char* kCarCameraTag = "CarCamera";

}  // namespace ms
