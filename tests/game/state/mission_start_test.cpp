// The mission controller at start, during the cutscene and briefing, and its
// per-frame HUD and victory check.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/game.hpp"
#include "engine/testing/harness.hpp"
#include "tests/game/state/mission_fixture.hpp"

namespace ms::mission_test {
namespace {

// Every test gets new content and a new game, so stored keys and shared values don't pass from one
// test to the next. A test prepares leftovers before Start and changes the running mission after
// it.
class MissionStart : public ::testing::Test {
protected:
    // The keys are stored before the scene loads because the controller picks its level and robot
    // from them as it starts. Levels count from 1 and robots from 0: Start(1, 1) gives L1 with R1.
    // Calling it again loads the scene anew in the same game.
    void Start(int level, int robot = 0) {
        t_.SetKey("CurrentLevel", level);
        t_.SetKey("CurrentItemInPlay", robot);
        t_.Scene("Mission");
    }
    int NOK() { return static_cast<int>(t_.GetShared("GameHandler.NOK").AsNumber()); }
    // Whether each object is active in the hierarchy, against the expected state beside its path.
    void ExpectActive(std::initializer_list<std::pair<const char*, bool>> states) {
        // Active looks at the whole hierarchy, so an object whose own flag is on still counts as
        // off under an inactive parent.
        for (const auto& [path, on] : states) EXPECT_EQ(t_.Active(path), on) << path;
    }
    // Must stay above t_: members are initialised in declaration order, and t_ is built from this
    // object's path. Destruction runs the other way, so the game goes first.
    MissionContent content_;
    TestGame t_{content_.path()};
};

TEST_F(MissionStart, SwitchesOnTheStoredLevelAndRobotAndPlacesTheRobotAtTheStart) {
    // Shared values outlive a scene load, so the start itself has to clear them; 5 and true make a
    // missing reset visible in the checks below.
    t_.SetShared("GameHandler.NOK", 5);  // left over from an earlier mission
    t_.SetShared("GameHandler.PlayerDead", true);
    Start(1, 1);
    ExpectActive({{"/Levels/L1", true}, {"/Levels/L2", false}, {"/Robots/R1", true}, {"/Robots/R0", false},
                  {"/HUD/P1", true}, {"/Cuts/C1", true}, {"/CutCam", true}, {"/CutCanvas", true},
                  {"/Instruction", true}, {"/Counter", true}});
    // All but Skip are active in the scene file, so the start must really switch them off.
    // /Counter is expected to be on, which means its two icons can be off only by their own flags.
    for (const char* off : {"/KitCam", "/MF", "/Mobile", "/Touch", "/HUD/Time", "/HUD/Pause", "/After",
                            "/Counter/CarIcon", "/Counter/AmbIcon", "/CutCanvas/Skip"})
        EXPECT_FALSE(t_.Active(off)) << off;
    EXPECT_EQ(t_.Text("/Counter/Amb"), "");
    // The place of L1's Start object; the robot itself has no position in the scene file.
    EXPECT_EQ(t_.Pos("/Robots/R1"), Vec3(5, 0, 7));
    EXPECT_EQ(NOK(), 0);
    EXPECT_FALSE(t_.GetShared("GameHandler.PlayerDead").AsBool());
    // Taken from the "enemies" field of L1, and shown as the HUD's total.
    EXPECT_EQ(t_.GetShared("level_setting.enemies_count").AsNumber(), 2);
    EXPECT_EQ(t_.Text("/HUD/Kills"), "0");
    EXPECT_EQ(t_.Text("/HUD/Total"), "2");
    EXPECT_FLOAT_EQ(t_.GetField("/Touch/Pad", "TouchPad.smoothing").AsNumber(), 0.1);
    EXPECT_FALSE(t_.GetShared("GameHandler.condition_checker").AsBool());
}

TEST_F(MissionStart, AStoredLevelOutsideTheCampaignSwitchesOnNoLevelAndNoCutscene) {
    // With two levels, 0 and 3 lie just outside the range. The extremes guard the index
    // arithmetic: taking 1 from the smallest int before checking the range would overflow.
    for (int level : {std::numeric_limits<int>::min(), 0, 3, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(level);
        Start(level);
        for (const char* off : {"/Levels/L1", "/Levels/L2", "/Cuts/C1", "/Cuts/C2"}) EXPECT_FALSE(t_.Active(off)) << off;
        // Only the steps that depend on the level are skipped; the robot and the cutscene camera
        // still come on.
        EXPECT_TRUE(t_.Active("/Robots/R0"));
        EXPECT_TRUE(t_.Active("/CutCam"));
    }
}

TEST_F(MissionStart, ALevelWhoseTargetIsZeroCompletesAtTheFirstFrame) {
    // L2's target of 0 equals the fresh kill count of 0. No further frame is asked for, so the
    // victory check has already run when Start returns.
    Start(2);
    EXPECT_TRUE(t_.GetShared("GameHandler.condition_checker").AsBool());
    EXPECT_EQ(t_.Key("Level2"), 1);
    EXPECT_EQ(t_.Key("Stars2"), 3);  // full health
}

TEST_F(MissionStart, EachKillCountsOnceFlashesTheIconAndTheLastOneWinsOnce) {
    t_.SetKey("Score", 40);
    Start(1);
    t_.Kill("/Levels/L1/E1");
    // The enemy still exists until the frame ends, so a second request can reach it; the count
    // must stay at 1.
    t_.Kill("/Levels/L1/E1");  // its death handling asked for again in the same frame
    t_.Frames(1);
    EXPECT_EQ(NOK(), 1);
    EXPECT_TRUE(t_.GetShared("OneByOne.condition").AsBool());
    EXPECT_TRUE(t_.Active("/HUD/DeathIcon"));
    EXPECT_FALSE(t_.Exists("/Levels/L1/E1"));
    EXPECT_EQ(t_.Text("/HUD/Kills"), "1");
    EXPECT_EQ(t_.Text("/HUD/Score"), "40");
    // The icon goes off on a timer, which has run out by 2.1 s.
    t_.Wait(2.1);
    EXPECT_FALSE(t_.Active("/HUD/DeathIcon"));

    t_.Kill("/Levels/L1/E2");
    t_.Frames(1);
    EXPECT_EQ(NOK(), 2);
    EXPECT_TRUE(t_.ActiveSelf("/HUD/DeathIcon"));  // the victory has hidden the HUD around it
    EXPECT_FALSE(t_.Active("/HUD"));
    // Three calls to Kill but two deaths, so the voice plays twice: the repeated request on E1
    // adds no sound either.
    EXPECT_EQ(t_.GetField("/Sounds/Kill", "AudioSource.timesPlayed").AsNumber(), 2);
    EXPECT_TRUE(t_.GetShared("GameHandler.condition_checker").AsBool());
    EXPECT_EQ(t_.Key("Level1"), 1);
    EXPECT_EQ(t_.GetField("/Sounds/MC", "AudioSource.timesPlayed").AsNumber(), 1);
    // The count still equals the target in these frames, so without a latch the victory would play
    // again in each of them.
    t_.Frames(5);
    EXPECT_EQ(t_.GetField("/Sounds/MC", "AudioSource.timesPlayed").AsNumber(), 1);  // once
}

TEST_F(MissionStart, AKillOnAFullCounterKeepsItAtTheTop) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Start(1);
    // Set after Start, which resets the counter to 0. One more kill would overflow the int, so the
    // counter has to stay where it is.
    t_.SetShared("GameHandler.NOK", kMax);
    t_.Kill("/Levels/L1/E1");
    t_.Frames(1);
    EXPECT_EQ(NOK(), kMax);
    EXPECT_EQ(t_.Text("/HUD/Kills"), std::to_string(kMax));
}

TEST_F(MissionStart, ACounterThatJumpsPastTheTargetNeverCompletes) {
    Start(1);
    // One past L1's target of 2. The victory check asks for the exact number, so setting the
    // counter from elsewhere can step over the win.
    t_.SetShared("GameHandler.NOK", 3);
    t_.Frames(2);
    EXPECT_FALSE(t_.GetShared("GameHandler.condition_checker").AsBool());
    EXPECT_EQ(t_.Key("Level1"), 0);
}

TEST_F(MissionStart, SkipAfterFourSecondsThenTheEndOfTheCutsceneAtEighteen) {
    Start(1);
    // 3.9 s and then 4.1 s close in on the 4 s mark from both sides.
    t_.Wait(3.9);
    EXPECT_FALSE(t_.Active("/CutCanvas/Skip"));
    t_.Wait(0.2);
    EXPECT_TRUE(t_.Active("/CutCanvas/Skip"));
    t_.Call("GameHandler", "GameHandler.SkipCutScene");
    ExpectActive({{"/CutCam", false}, {"/Cuts/C1", false}, {"/CutCanvas", false}, {"/KitCam", true},
                  {"/Mobile", true}, {"/HUD/Pause", true}});
    EXPECT_TRUE(t_.GetShared("Add_Enemy.Check_Cutscene").AsBool());

    // The player turns the kit camera off; the 18 s sequence still runs and turns it on again.
    t_.Object("/KitCam")->SetActive(false);
    // Cleared so that a later true can come only from the timed sequence and not from the skip
    // above.
    t_.SetShared("Add_Enemy.Check_Cutscene", false);
    t_.Wait(13.8);  // 17.9 s
    EXPECT_FALSE(t_.Active("/KitCam"));
    t_.Wait(0.2);
    EXPECT_TRUE(t_.Active("/KitCam"));
    EXPECT_TRUE(t_.GetShared("Add_Enemy.Check_Cutscene").AsBool());
}

TEST_F(MissionStart, WithADroneTheCutsceneEndLeavesTheKitCameraOff) {
    Start(1);
    // Made after the start, so the controller has to notice it while the mission is already
    // running.
    GameObject& drone = t_.game().CreateObject("Drone");
    drone.SetTag("drone");
    t_.Wait(18.1);
    ExpectActive({{"/KitCam", false}, {"/Mobile", true}, {"/HUD/Pause", true}, {"/Cuts/C1", false}});
    EXPECT_FALSE(t_.GetShared("Add_Enemy.Check_Cutscene").AsBool());
}

TEST_F(MissionStart, ContinueClosesTheBriefingAndOpensTheControls) {
    Start(1);
    t_.Call("GameHandler", "GameHandler.Continue");
    ExpectActive({{"/Instruction", false}, {"/Mobile", true}, {"/HUD/Pause", true}, {"/Touch", true}});
    EXPECT_TRUE(t_.GetShared("CarLevel.Robotcanvas").AsBool());
}

TEST_F(MissionStart, PauseFreezesTimedSequencesUntilResume) {
    Start(1);
    t_.Wait(1);
    t_.Call("GameHandler", "GameHandler.Pause");
    EXPECT_TRUE(t_.Active("/PausePanel"));
    // The scale is tiny but not zero: the 60 real seconds below add only 0.00006 s of game time.
    EXPECT_FLOAT_EQ(t_.TimeScale(), 0.000001f);
    t_.Real(60);
    EXPECT_FALSE(t_.Active("/CutCanvas/Skip"));
    t_.Call("GameHandler", "GameHandler.Resume");
    EXPECT_FALSE(t_.Active("/PausePanel"));
    EXPECT_FLOAT_EQ(t_.TimeScale(), 1);
    // 1 s before the pause and 2.9 s after it make 3.9 s, still short of the button; the next 0.2
    // s crosses 4 s.
    t_.Wait(2.9);
    EXPECT_FALSE(t_.Active("/CutCanvas/Skip"));
    t_.Wait(0.2);
    EXPECT_TRUE(t_.Active("/CutCanvas/Skip"));
}

// What one frame must leave behind for a level. "skipped" means the cutscene camera is off;
// "counterShown" means the kill count is written to /Counter/Amb and the enemy picture is hidden.
struct LevelFrameCase {
    int level;
    bool mainCanvas, skipped, carIcon, ambIcon, counterShown;
};

class MissionLevelFrames : public MissionStart, public ::testing::WithParamInterface<LevelFrameCase> {};

TEST_P(MissionLevelFrames, LevelSpecificStepsRunEveryFrame) {
    const LevelFrameCase& c = GetParam();
    // A target far above the 4 kills set below keeps the victory from hiding the HUD and spoiling
    // the checks. Level 1 does have a root and gets its own target of 2, which 4 doesn't equal
    // either.
    t_.SetShared("level_setting.enemies_count", 99);  // the fixture has no root for these levels
    Start(c.level);
    t_.SetShared("GameHandler.NOK", 4);
    // Switched on by hand after the start, so finding it off a frame later proves that the step
    // runs per frame and not just once.
    t_.Object("/HUD/EnemyImg")->SetActive(true);
    t_.Frames(1);
    EXPECT_EQ(t_.Active("/HUD"), c.mainCanvas);
    EXPECT_EQ(!t_.Active("/CutCam"), c.skipped);
    EXPECT_EQ(t_.Active("/Counter/CarIcon"), c.carIcon);
    EXPECT_EQ(t_.Active("/Counter/AmbIcon"), c.ambIcon);
    EXPECT_EQ(t_.ActiveSelf("/HUD/EnemyImg"), !c.counterShown);
    EXPECT_EQ(t_.Text("/Counter/Amb"), c.counterShown ? "4" : "");
}

// Levels 20 apart behave alike: 9 and 29, 12 and 32, 15 and 35. Level 1 is the plain case in which
// none of the special steps runs.
INSTANTIATE_TEST_SUITE_P(Levels, MissionLevelFrames,
                         ::testing::Values(LevelFrameCase{9, false, true, false, false, false},
                                           LevelFrameCase{29, false, true, false, false, false},
                                           LevelFrameCase{12, true, false, true, false, true},
                                           LevelFrameCase{32, true, false, true, false, true},
                                           LevelFrameCase{15, true, false, false, true, true},
                                           LevelFrameCase{35, true, false, false, true, true},
                                           LevelFrameCase{1, true, false, false, false, false}));

}  // namespace
}  // namespace ms::mission_test
