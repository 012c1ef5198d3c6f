// The harness drives a game with the runner's steps, in C++ or as script text.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/testing/harness.hpp"

namespace ms {
namespace {

// The demo is played through each kind of step in turn: a press, a direct component call, and an
// object put at a position. The counts build on each other, so the steps cannot be reordered: the
// press gives 1, and the call with 2 makes it 3.
TEST(ScenarioHarness, PlaysTheDemoWithTheScenarioSteps) {
    TestGame t;
    t.Scene("Demo");
    EXPECT_EQ(t.SceneName(), "Demo");
    EXPECT_EQ(t.Text("/Canvas/Title"), "mechshift");

    t.Press("PlayButton");
    EXPECT_EQ(t.Text("Counter"), "1");
    t.Call("@DemoCounter", "DemoCounter.Add", 2);
    t.Frames(1);
    EXPECT_EQ(t.Text("Counter"), "3");
    EXPECT_EQ(t.GetField("Game", "DemoCounter.count").AsNumber(), 3);

    t.Put("#Player", {1, 2, 3});
    ASSERT_EQ(t.Tagged("Player").size(), 1u);
    EXPECT_EQ(t.Tagged("Player")[0].path, "/Player");
    EXPECT_EQ(t.Tagged("Player")[0].position, Vec3(1, 2, 3));
}

TEST(ScenarioHarness, AStepThatCannotRunFailsTheTest) {
    TestGame t;
    t.Scene("Demo");
    // Each macro passes only if its statement records one non-fatal failure containing the given
    // text, so the errors here do not fail this test.
    EXPECT_NONFATAL_FAILURE(t.Press("Nobody"), "no object is named Nobody");
    EXPECT_NONFATAL_FAILURE(t.Press("Counter"), "has no Button");
    EXPECT_NONFATAL_FAILURE(t.Scene("NoSuchScene"), "scene NoSuchScene did not load");
    EXPECT_NONFATAL_FAILURE(t.Text("@Nope"), "unknown class Nope");
    // The failed load of NoSuchScene must leave the loaded Demo in place.
    EXPECT_EQ(t.SceneName(), "Demo");
}

TEST(ScenarioHarness, ScriptsContinueFromTheGamesState) {
    TestGame t;
    t.SetKey("Score", 5);
    // The first script line holds only if the script sees the 5 set from C++, and the key read
    // afterwards shows the script's 6 coming back. Only the print step may write a line.
    auto run = t.Run("expect key Score == 5\nset Score 6\nprint key Score\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(t.Key("Score"), 6);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0].find(R"("value":6)"), std::string::npos) << run.lines[0];
}

}  // namespace
}  // namespace ms
