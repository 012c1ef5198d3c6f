// The mission controller as content files and scenario scripts see it.
#include "engine/content/registry.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

// Binds members to the text names that content and scripts use. A member left out here can't be
// reached by name, as with level_, which is private and read at start.
void RegisterGameHandler(Registry& registry) {
    auto cls = registry.Class<GameHandler>("GameHandler");
// The text name is made from the member's own name, so the two can't drift apart. Renaming a
// member therefore also renames the key, and content that uses the old one must change with it.
#define MS_GH_FIELD(name) cls.Field(#name, &GameHandler::name)
    // The order of entries in these lists carries meaning: a "CurrentLevel" of 3 selects entry 2
    // of the level lists.
    MS_GH_FIELD(Players); MS_GH_FIELD(bikes); MS_GH_FIELD(player_profile); MS_GH_FIELD(Levels); MS_GH_FIELD(CutScenes);
    MS_GH_FIELD(Player); MS_GH_FIELD(bike); MS_GH_FIELD(Profile); MS_GH_FIELD(Cutscene);
    MS_GH_FIELD(CutsceneCamera); MS_GH_FIELD(CutSceneCanvas); MS_GH_FIELD(SkipBtn);
    MS_GH_FIELD(Robot_Camera); MS_GH_FIELD(Carcanvas); MS_GH_FIELD(Arcanvas); MS_GH_FIELD(mainCanvas);
    MS_GH_FIELD(canvas); MS_GH_FIELD(MobileInput); MS_GH_FIELD(Touch_Control); MS_GH_FIELD(touch_pad);
    MS_GH_FIELD(Pause_Btn); MS_GH_FIELD(Pause_panel); MS_GH_FIELD(InstructionPanel);
    MS_GH_FIELD(Kill_Count); MS_GH_FIELD(Total_Count); MS_GH_FIELD(Score); MS_GH_FIELD(Ambulanscounter);
    MS_GH_FIELD(Death_icon); MS_GH_FIELD(Enemy_Img); MS_GH_FIELD(Car_Icon); MS_GH_FIELD(Amb_Icon); MS_GH_FIELD(timeShower);
    MS_GH_FIELD(M_C); MS_GH_FIELD(M_f); MS_GH_FIELD(Death_voice);
    MS_GH_FIELD(MC_Canvas); MS_GH_FIELD(MF_Canvas); MS_GH_FIELD(Mc_P); MS_GH_FIELD(Mc_P_car);
    // These come in pairs, an animator and the object to switch on for it. The end sequences
    // activate the GM object first and then play the clip on the animator, so content has to fill
    // both.
    MS_GH_FIELD(Mc_AnimText); MS_GH_FIELD(Mc_AnimTextGM); MS_GH_FIELD(MF_AnimText); MS_GH_FIELD(MF_AnimTextGM);
    MS_GH_FIELD(After_mc); MS_GH_FIELD(CompleteScore); MS_GH_FIELD(wacthAds_pnl); MS_GH_FIELD(DoubleCoin_Btn);
    MS_GH_FIELD(restorePanel); MS_GH_FIELD(RobotPosition); MS_GH_FIELD(minmapCirlce); MS_GH_FIELD(PlayerBtns);
    MS_GH_FIELD(Robot_Button_1); MS_GH_FIELD(Robot_Button_2); MS_GH_FIELD(Robot_Button_3); MS_GH_FIELD(Lion_Buttons);
    // RealPlayerRestore switches these vehicle parts off by an explicit list, so a new vehicle
    // needs an entry there as well as here.
    MS_GH_FIELD(ufo); MS_GH_FIELD(UfoCan); MS_GH_FIELD(UfoCam); MS_GH_FIELD(bikeCan); MS_GH_FIELD(bikeCam);
    MS_GH_FIELD(Drone); MS_GH_FIELD(Drone_Can); MS_GH_FIELD(Drone_Cam);
#undef MS_GH_FIELD
    // Most operations bind the method directly. The last five go through the Start wrappers,
    // because their methods return a Routine that has to be handed to StartRoutine, yet they keep
    // the plain name. "Victory" alone marks the level and pays coins without setting stars;
    // "MissionComplete" sets the stars and starts Victory itself, so running both pays twice, 500
    // and 500 for 5 kills.
    cls.Op("SkipCutScene", &GameHandler::SkipCutScene)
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
    // The class-level values get a registration of their own under the same name. RobotCamera is
    // not among them, so only the plain numbers and flags can be reached. Writing NOK has real
    // effect: the reward is computed from it, so 7 gives 700 coins.
    registry.Shared<GameHandlerShared>("GameHandler")
        .Field("NOK", &GameHandlerShared::NOK)
        .Field("PlayerDead", &GameHandlerShared::PlayerDead)
        .Field("PlayerDead1", &GameHandlerShared::PlayerDead1)
        .Field("Kill_Check", &GameHandlerShared::Kill_Check)
        .Field("condition_checker", &GameHandlerShared::condition_checker)
        .Field("starsnumber", &GameHandlerShared::starsnumber);
}

}  // namespace ms
