// What each step does to the game: time, clicks and touches, triggers, fields,
// deaths, input and scene loads.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "engine/testing/harness.hpp"
#include "tests/engine/platform/scenario_probe.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms::scenario_test {
namespace {

// A game whose Clock starts a four-second wait in the frame after this returns.
void AddClock(TestGame& t) {
    t.game().CreateObject("Clock").AddComponent<ScenarioTimer>();
    t.Frames(1);  // Start: the routine begins its wait
}

// The expected frame counts are 240, 120 and 200 for the three steps. The step is set before the
// clock is added, so the routine's first frame already uses it.
TEST(ScenarioWait, AFourSecondRoutineHasResumedAfterWaitFour) {
    for (double step : {1.0 / 60, 1.0 / 30, 0.02}) {
        TestGame t;
        t.driver().SetStepSeconds(step);
        AddClock(t);
        auto framesBefore = t.game().time().frameCount;
        double timeBefore = t.game().time().time;

        auto run = t.Run("wait 4\nexpect field Clock ScenarioTimer.rung == true\n");

        EXPECT_EQ(run.exitCode, 0) << "step " << step << ": " << run.errors;
        // Rounded because a step such as 1/60 has no exact binary form, so the quotient may fall
        // slightly beside the whole number.
        EXPECT_EQ(t.game().time().frameCount - framesBefore, std::llround(4 / step)) << "step " << step;
        EXPECT_NEAR(t.game().time().time - timeBefore, 4, 1e-9) << "step " << step;
    }
}

// Brackets the moment from both sides. At 60 frames a second, 3.9 seconds is 234 frames and the
// last 0.1 adds 6, making the 240 that the routine needs.
TEST(ScenarioWait, StopsNoLaterThanItsTime) {
    TestGame t;
    AddClock(t);
    auto run = t.Run(
        "wait 3.9\n"
        "expect field Clock ScenarioTimer.rung == false\n"
        "wait 0.1\n"
        "expect field Clock ScenarioTimer.rung == true\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// A wait measured in game time would never end at scale 0, and at a millionth would need about 120
// million frames for two seconds. Both scales must therefore take 120 frames, which is two real
// seconds at 60 a second. The same clock serves both passes, as game time hardly moves and it
// stays far from ringing.
TEST(ScenarioWait, CountsRealTimeWhileThePauseHoldsTheGame) {
    TestGame t;
    AddClock(t);
    for (float pause : {0.0f, 0.000001f}) {
        t.game().time().timeScale = pause;
        auto framesBefore = t.game().time().frameCount;
        auto run = t.Run("wait 2\nexpect field Clock ScenarioTimer.rung == false\n");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(t.game().time().frameCount - framesBefore, 120) << "time scale " << pause;
    }
}

// At half speed `wait 1` needs 120 frames to gain one game second. `real 1` then takes 60 more,
// which add only half a game second, giving totals of 180 frames and 1.5 seconds.
TEST(ScenarioWait, WaitFollowsGameTimeAndRealFollowsTheClockOnTheWall) {
    TestGame t;
    t.game().time().timeScale = 0.5f;
    auto frames = t.game().time().frameCount;
    double time = t.game().time().time;

    t.Run("wait 1\n");
    EXPECT_EQ(t.game().time().frameCount - frames, 120);
    EXPECT_NEAR(t.game().time().time - time, 1, 1e-6);

    t.Run("real 1\n");
    EXPECT_EQ(t.game().time().frameCount - frames, 180);
    EXPECT_NEAR(t.game().time().time - time, 1.5, 1e-6);
}

// Pressing a locked or hidden button is no script error: the step succeeds and the count stays 0.
// Each case has its own game, so no click carries over.
TEST(ScenarioPress, ClicksAsThePlayerWouldAndRunsOneFrame) {
    struct Case {
        const char* button;
        int count;
    };
    for (const Case& c : {Case{"Plus", 1}, Case{"Locked", 0}, Case{"Hidden", 0}}) {
        TestGame t;
        BuildProbeScene(t.game());
        t.Frames(1);
        auto frames = t.game().time().frameCount;
        auto run = t.Run(std::string("press ") + c.button + "\nexpect field Hero ScenarioProbe.count == " +
                         std::to_string(c.count) + "\n");
        EXPECT_EQ(run.exitCode, 0) << c.button << ": " << run.errors;
        // The press accounts for the single frame, so the expect line must not advance the game.
        EXPECT_EQ(t.game().time().frameCount - frames, 1) << c.button;
    }
}

// No wait follows the touch, so the callback must have run by the time the step ends.
TEST(ScenarioTouch, ReachesThePointerDownOfTheObject) {
    TestGame t;
    BuildProbeScene(t.game());
    t.Frames(1);
    auto run = t.Run("touch Hero\nexpect field Hero ScenarioProbe.touched == 1\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// The `put` gives Hero a known place for `leave` to return to. The short waits give the trigger
// frames in which to report each move. Lamp has no place to go back to, so it goes to the box's
// centre raised by 10000, and 1 + 10000 gives 10001.
TEST(ScenarioTrigger, EnterReportsEnterAndLeaveReportsExit) {
    TestGame t;
    BuildProbeScene(t.game());
    t.Frames(1);
    auto run = t.Run(
        "put Hero 0 0 -5\n"
        "enter Hero Zone\n"
        "expect pos Hero == 10 1 0\n"  // the box's centre, 1 above the Zone object
        "wait 0.1\n"
        "expect field Hero ScenarioProbe.entered == 1\n"
        "leave Hero Zone\n"
        "expect pos Hero == 0 0 -5\n"  // back where it was
        "wait 0.1\n"
        "expect field Hero ScenarioProbe.exited == 1\n"
        "leave Lamp Zone\n"
        "expect pos Lamp == 10 10001 0\n");  // never entered: far above the trigger
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// Lamp carries the same class of probe, so its unchanged flag shows that the kill reached only the
// named object.
TEST(ScenarioSteps, KillRunsTheDeathOfTheObject) {
    TestGame t;
    BuildProbeScene(t.game());
    auto run = t.Run(
        "kill Hero\n"
        "expect field Hero ScenarioProbe.dead == true\n"
        "expect field Lamp ScenarioProbe.dead == false\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// A value of 1 holds a button and 0 lets it go, while an axis keeps its signed value. Each script
// ends with a frame, so the state is read after the game has stepped.
TEST(ScenarioSteps, InputHoldsAxesAndButtons) {
    TestGame t;
    auto run = t.Run("input Horizontal -0.5\ninput Fire1 1\ninput E 0\nframes 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FLOAT_EQ(t.game().input().GetAxis("Horizontal"), -0.5f);
    EXPECT_TRUE(t.game().input().GetButton("Fire1"));
    EXPECT_FALSE(t.game().input().GetButton("E"));

    t.Run("input Fire1 0\nframes 1\n");
    EXPECT_FALSE(t.game().input().GetButton("Fire1"));
}

TEST(ScenarioScene, LoadsTheSceneAndRunsItsStart) {
    // Declared before the game, so it is destroyed after it and the content folder outlasts its
    // user.
    TempDir content;
    // The script names the scene by this file's name without folder or extension, and the
    // component by its registered class name.
    content.Write("scenes/Clockwork.json",
                  R"({"objects": [{"name": "Clock", "components": [{"class": "ScenarioTimer"}]}]})");
    TestGame t(content.path());
    // Had Start not run inside the `scene` step, the four seconds would begin a frame late.
    auto run = t.Run(
        "scene Clockwork\n"
        "expect scene == Clockwork\n"
        "wait 4\n"
        "expect field Clock ScenarioTimer.rung == true\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

}  // namespace
}  // namespace ms::scenario_test
