// The creature forms and the beast in the mission scene, and the robot's
// powers as the player sees them: the wind-up plays, the effect lasts.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.hpp"

namespace ms {
namespace {

class MissionForms : public ::testing::Test {
protected:
    // Leads the game past its opening: level and robot are set before the scene loads, then the
    // cut scene is skipped and the instruction panel closed. Any script error stops here and is
    // printed, so a broken start is not mistaken for a form failure.
    void Start(int robot) {
        auto run = t_.Run("set CurrentLevel 1\nset CurrentItemInPlay " + std::to_string(robot) +
                          "\nscene Main_Scene\ncall @GameHandler GameHandler.SkipCutScene\n"
                          "press /InstructionCanvas/InstructionPanel/Continue\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
    }
    void ExpectAt(const std::string& ref, Vec3 at) {
        const Vec3 p = t_.Pos(ref);
        EXPECT_NEAR(p.x, at.x, 0.01) << ref;
        EXPECT_NEAR(p.y, at.y, 0.05) << ref;  // standing on the ground
        EXPECT_NEAR(p.z, at.z, 0.01) << ref;
    }
    int Health(const std::string& ref) { return static_cast<int>(t_.GetField(ref, "HealthStatus.health").AsNumber()); }
    // No content path is passed, unlike in the arena tests, so Main_Scene comes from the harness's
    // default content.
    TestGame t_;
};

// Follows position and health through both changes. Robot 3 also decides the model, spider_3, and
// the object the camera returns to, Robot_3.
TEST_F(MissionForms, ACreatureTakesTheRobotsPlaceAndHealthAndGivesThemBack) {
    Start(3);
    t_.Put("@Transformation.Robot", {10, 0, -20});
    t_.SetField("@Transformation.Robot", "HealthStatus.health", 70);
    t_.Press("/Forms/Arcanvas/CreatureBtns/Spider_Btn");
    EXPECT_FALSE(t_.Active("/Forms/Arcanvas"));
    t_.Wait(1);
    EXPECT_TRUE(t_.Active("/Forms/Creatures/Spider"));
    EXPECT_FALSE(t_.Active("@Transformation.Robot"));
    EXPECT_TRUE(t_.Active("/Forms/SpiderCan"));
    EXPECT_EQ(t_.GetField("/Forms/Creatures/Spider", "MeshRenderer.model").AsString(), "spider_3");
    ExpectAt("/Forms/Creatures/Spider", {10, 0, -20});
    EXPECT_EQ(Health("/Forms/Creatures/Spider"), 70);
    EXPECT_EQ(t_.GetField("@Transformation.MiniMap", "MiniMap.target").AsString(), "/Forms/Creatures/Spider");
    EXPECT_EQ(t_.GetField("/Robot_Camera", "FollowCamera.target").AsString(), "/Forms/Creatures/Spider");
    // A second creature cannot be asked for while one plays.
    t_.Call("/Forms/CreatureForms", "CreatureForms.Creature_come", Value(0));
    // Longer than the 1 s the spider's own change was given, so a second change would have shown
    // by now.
    t_.Wait(1.1);
    EXPECT_FALSE(t_.Active("/Forms/Creatures/Dino"));

    // The creature is moved and hurt so that the robot cannot pass with its old values: it must
    // return at (30, 0, 5) with 70 - 25 = 45 health.
    t_.Put("/Forms/Creatures/Spider", {30, 0, 5});
    t_.Call("/Forms/Creatures/Spider", "HealthStatus.Damage", Value(25));
    t_.Press("/Forms/SpiderCan/Robot");
    EXPECT_FALSE(t_.Active("/Forms/SpiderCan"));
    t_.Wait(1);
    EXPECT_TRUE(t_.Active("@Transformation.Robot"));
    EXPECT_FALSE(t_.Active("/Forms/Creatures/Spider"));
    ExpectAt("@Transformation.Robot", {30, 0, 5});
    EXPECT_EQ(Health("@Transformation.Robot"), 45);
    EXPECT_TRUE(t_.Active("/Forms/Arcanvas"));
    EXPECT_EQ(t_.GetField("/Robot_Camera", "FollowCamera.target").AsString(), "/Robots/Robot_3");
}

TEST_F(MissionForms, ARevivePutsTheCreatureTheRobotDiedInAway) {
    for (const char* form : {"Dino", "Beast"}) {
        SCOPED_TRACE(form);
        // Loads the mission afresh in the same game, so the second form does not inherit the death
        // and revive of the first.
        Start(0);
        t_.Press(std::string("/Forms/Arcanvas/CreatureBtns/") + form + "_Btn");
        // One wait serves both forms, although their changes take different times.
        t_.Wait(1.5);
        const std::string creature = std::string("/Forms/Creatures/") + form;
        ASSERT_TRUE(t_.Active(creature));
        t_.Kill(creature);
        t_.Frames(2);
        EXPECT_EQ(t_.TimeScale(), 0);  // the revive panel
        t_.Call("@GameHandler", "GameHandler.RealPlayerRestore");
        t_.Frames(2);
        EXPECT_TRUE(t_.Active("@Transformation.Robot"));
        EXPECT_FALSE(t_.Active(creature));
        EXPECT_FALSE(t_.Active(std::string("/Forms/") + form + "Can"));
        EXPECT_TRUE(t_.Active("/Forms/Arcanvas"));
        EXPECT_TRUE(t_.Active(std::string("/Forms/Arcanvas/CreatureBtns/") + form + "_Btn"));
        // Exactly one object may carry the tag: two would mean the creature is still in play
        // beside the robot.
        EXPECT_EQ(t_.Tagged("Player").size(), 1u);
    }
}

TEST_F(MissionForms, TheBallHasItsOwnCameraAndItsWayBackStaysWhileItBurns) {
    Start(0);
    t_.Press("/Forms/Arcanvas/CreatureBtns/Ball_Btn");
    t_.Wait(1);
    EXPECT_TRUE(t_.Active("/Forms/BallCam"));
    EXPECT_FALSE(t_.Active("/Robot_Camera"));
    t_.Press("/Forms/BallCan/ballcanves/Button3");
    // Only the inner canvas is hidden. The Robot button sits beside it under BallCan, so the
    // player can still change back during the attack.
    EXPECT_FALSE(t_.Active("/Forms/BallCan/ballcanves"));
    EXPECT_TRUE(t_.Active("/Forms/BallCan/Robot"));
    // The arena's ball test finds the canvas hidden 1.75 s after the attack and back at 1.85 s;
    // here 1.8 s plus the frame of the press is just past its return.
    t_.Wait(1.8);
    EXPECT_TRUE(t_.Active("/Forms/BallCan/ballcanves"));
    t_.Press("/Forms/BallCan/Robot");
    t_.Wait(1);
    EXPECT_FALSE(t_.Active("/Forms/BallCam"));
    EXPECT_TRUE(t_.Active("/Robot_Camera"));
}

// The beast is checked apart from the spider because its change plays animations on both sides: a
// slam on the robot, then the beast's rise, and a death animation on the way back.
TEST_F(MissionForms, TheBeastKeepsTheHealthItWasGivenAndItsBarIsOutOfTwoHundred) {
    Start(1);
    t_.Press("/Forms/Arcanvas/CreatureBtns/Beast_Btn");
    EXPECT_FALSE(t_.Active("/Forms/Arcanvas"));
    EXPECT_TRUE(t_.Active("/Forms/BeastCan"));
    EXPECT_EQ(t_.GetField("@Transformation.Robot", "Animator.state").AsString(), "Giant2HandSlamSwing");
    t_.Wait(0.8);
    EXPECT_TRUE(t_.Active("/Forms/Creatures/Beast"));
    EXPECT_FALSE(t_.Active("@Transformation.Robot"));
    EXPECT_EQ(t_.GetField("/Forms/Creatures/Beast", "Animator.state").AsString(), "2LegsTo4Legs");
    EXPECT_EQ(t_.GetField("/Forms/Creatures/Beast", "MeshRenderer.model").AsString(), "beast_1");
    EXPECT_EQ(t_.GetShared("Transformation.vehicleNumber").AsNumber(), 0);
    t_.SetField("/Forms/Creatures/Beast", "HealthStatus.health", 150);
    t_.Frames(1);
    // 150 out of 200 is 0.75; a bar measured against 100 would not give this.
    EXPECT_FLOAT_EQ(t_.Fill("/Forms/BeastCan/BeastBar/BeastHealth"), 0.75f);
    t_.Press("/Forms/BeastCan/Robot");
    EXPECT_EQ(t_.GetField("/Forms/Creatures/Beast", "Animator.state").AsString(), "4LegsDeath");
    t_.Wait(1.35);
    EXPECT_TRUE(t_.Active("@Transformation.Robot"));
    EXPECT_FALSE(t_.Active("/Forms/Creatures/Beast"));
    // The robot takes over the full 150, not a value scaled or cut down to another maximum.
    EXPECT_EQ(Health("@Transformation.Robot"), 150);
    EXPECT_TRUE(t_.Active("/Forms/Arcanvas/CreatureBtns/Beast_Btn"));
}

// Counting the frame of the press, the checks fall near 1.22, 1.32, 4.12 and 4.32 s. The wind-up
// ends at 1.25 s and the effect lasts 3 s, until 4.25 s, so each pair of checks encloses one of
// these moments.
TEST_F(MissionForms, ThePowersWindUpPlaysToItsEndAndTheEffectLastsItsTime) {
    Start(2);
    t_.Press("/Forms/Arcanvas/Power_btns/Button");
    t_.Wait(1.2);  // the robot stands still: walking does not take the wind-up over
    EXPECT_EQ(t_.GetField("@Transformation.Robot", "Animator.state").AsString(), "Quill_RPG_Mage_Skill03_Demo");
    t_.Wait(0.1);
    EXPECT_EQ(t_.Tagged("E_Plane").size(), 1u);
    t_.Wait(2.8);  // nothing in its way: the power's effect is still there
    EXPECT_EQ(t_.Tagged("E_Plane").size(), 1u);
    t_.Wait(0.2);
    EXPECT_TRUE(t_.Tagged("E_Plane").empty());
    EXPECT_EQ(t_.GetField("@Transformation.Robot", "Animator.state").AsString(), "idle");
}

}  // namespace
}  // namespace ms
