// The scripts that force a form on their level: the car level's hidden robot
// controls, the dino switch 25 s in, and the tank on levels 9 and 29 only.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "game/missions/Add_Enemy.hpp"
#include "tests/game/missions/missions_fixture.hpp"

namespace ms::missions_test {
namespace {

// The flag is raised both before the load and during play, because the script has to lower it in
// each case: once when it starts and again on a running frame.
TEST_F(MissionScripts, TheCarLevelKeepsTheRobotControlsHiddenOnceTheBriefingCloses) {
    t_.SetShared("CarLevel.Robotcanvas", true);  // left raised by an earlier mission
    Load(R"({"name": "Root", "components": [{"class": "CarLevel", "fields": {"btn1": "/Btn", "RoboCavas": "/Robot"}}]},
            {"name": "Btn"}, {"name": "Robot"})");
    // Closing the briefing hides btn1 but leaves the robot canvas up, and the flag left over from
    // the earlier mission must already be down by now.
    EXPECT_FALSE(t_.Active("/Btn"));
    EXPECT_TRUE(t_.Active("/Robot"));
    EXPECT_FALSE(t_.GetShared("CarLevel.Robotcanvas").AsBool());
    // A flag raised in mid-level works as a one-shot request: within one frame the canvas is
    // hidden and the flag is back to false.
    t_.SetShared("CarLevel.Robotcanvas", true);
    t_.Frames(1);
    EXPECT_FALSE(t_.Active("/Robot"));
    EXPECT_FALSE(t_.GetShared("CarLevel.Robotcanvas").AsBool());
}

// Both dinos start inactive and the camera targets the robot, so every effect of the switch shows
// up as a change from this scene.
class Dino : public MissionScripts {
protected:
    void Start() {
        // The key has to be set before the load. It selects the entry of dino_player, so with 1 it
        // is /Dino1 that appears and /Dino0 that must stay hidden.
        t_.SetKey("CurrentItemInPlay", 1);
        Load(R"({"name": "Root", "components": [{"class": "DinoLevel", "fields": {
                   "dino_player": ["/Dino0", "/Dino1"], "robot": "/Robot", "jmp_btn": "/Jump", "rinoBtns": "/DinoBtns",
                   "Map": "/Map"}}]},
                 {"name": "Dino0", "active": false}, {"name": "Dino1", "active": false}, {"name": "Robot"},
                 {"name": "Jump"}, {"name": "DinoBtns", "active": false},
                 {"name": "Map", "components": [{"class": "MiniMap"}]},
                 {"name": "Camera", "tag": "MainCamera", "components": [{"class": "FollowCamera", "fields": {"target": "/Robot"}}]})");
    }
};

TEST_F(Dino, TwentyFiveSecondsInTheRobotGoesOnAsItsDino) {
    Start();
    EXPECT_TRUE(t_.GetShared("DinoLevel.dinoLevelchecker").AsBool());
    // The two waits bracket the 25 s mark: nothing at 24.9, switched by 25.05.
    t_.Wait(24.9);
    EXPECT_FALSE(t_.Active("/Dino1"));
    t_.Wait(0.15);
    EXPECT_TRUE(t_.Active("/Dino1"));
    EXPECT_FALSE(t_.Active("/Dino0"));
    EXPECT_FALSE(t_.Active("/Robot"));
    EXPECT_FALSE(t_.Active("/Jump"));
    EXPECT_TRUE(t_.Active("/DinoBtns"));
    EXPECT_EQ(t_.GetField("/Camera", "FollowCamera.height").AsNumber(), 1.6f);
    EXPECT_EQ(t_.GetField("/Camera", "FollowCamera.distance").AsNumber(), 4.5f);
    EXPECT_EQ(t_.GetField("/Map", "MiniMap.target").AsString(), "/Dino1");
    // The switch lowers its own flag, the same flag that the next test clears by hand to cancel
    // it.
    EXPECT_FALSE(t_.GetShared("DinoLevel.dinoLevelchecker").AsBool());
}

TEST_F(Dino, NoSwitchOnceTheFlagHasBeenCleared) {
    Start();
    t_.SetShared("DinoLevel.dinoLevelchecker", false);
    // 26 s is well past the 25 s mark, so a switch that ignored the flag would have happened by
    // now.
    t_.Wait(26);
    EXPECT_FALSE(t_.Active("/Dino1"));
    EXPECT_TRUE(t_.Active("/Robot"));
}

class Tank : public MissionScripts, public ::testing::WithParamInterface<int> {};

TEST_P(Tank, OnlyLevels9And29TurnToTheTankOnceTheCutsceneIsOver) {
    const int level = GetParam();
    // The expectation is computed from the level, so one body serves both outcomes; the checks
    // after the cutscene all compare with !tank.
    const bool tank = level == 9 || level == 29;
    t_.SetKey("CurrentLevel", level);
    Load(R"({"name": "Root", "components": [{"class": "Add_Enemy", "fields": {"Robot_Button": "/Btn", "Robot_Canves": "/Canvas"}}]},
            {"name": "Btn"}, {"name": "Canvas"})");
    EXPECT_FALSE(t_.GetShared("Add_Enemy.Check_Cutscene").AsBool());
    t_.Frames(2);
    EXPECT_TRUE(t_.Active("/Btn"));  // the cutscene is still on
    t_.SetShared("Add_Enemy.Check_Cutscene", true);
    t_.Frames(1);
    EXPECT_EQ(t_.Active("/Btn"), !tank);
    EXPECT_EQ(t_.Active("/Canvas"), !tank);
    // On a tank level the script uses up the flag and then disables itself. On the others the flag
    // stays true and the component keeps running, which shows that the branch was not entered.
    EXPECT_EQ(t_.GetShared("Add_Enemy.Check_Cutscene").AsBool(), !tank);
    EXPECT_EQ(t_.Object("/Root")->GetComponent<Add_Enemy>()->enabled(), !tank);
}

// 8 and 10 lie on either side of 9, so a range check in place of an exact match would fail here.
INSTANTIATE_TEST_SUITE_P(Levels, Tank, ::testing::Values(8, 9, 10, 29));

}  // namespace
}  // namespace ms::missions_test
