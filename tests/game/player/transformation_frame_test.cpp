// The form controller at mission start and every frame: the health bar, the
// flight ceiling, the dinosaur levels' flag, the muzzle points and the fire buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game.hpp"
#include "engine/testing/harness.hpp"
#include "tests/game/player/forms_fixture.hpp"

namespace ms::forms_test {
namespace {

// Plays the "Forms" scene through the test harness and checks what the form controller sets at the
// start and updates from frame to frame. Start writes the level and robot keys before loading the
// scene, so the controller finds them when it starts. A test then puts a form, its health or a
// switch in place, lets frames or seconds pass, and reads the result back from the scene and the
// shared values. The parameterised classes reuse this fixture and add a table of cases.
class FormFrame : public ::testing::Test {
protected:
    void Start(int level = 1, int robot = 0) {
        t_.SetKey("CurrentLevel", level);
        t_.SetKey("CurrentItemInPlay", robot);
        t_.Scene("Forms");
    }
    void Switch(const std::string& op) { t_.Call("Forms", "Transformation." + op); }
    float Height(const char* ref) { return t_.Pos(ref).y; }
    // Must stay above t_: members are built in declaration order, and t_ takes its content path
    // from this one. Destruction runs the other way, so the content outlives the game that uses
    // it.
    FormsContent content_;
    TestGame t_{content_.path()};
};

TEST_F(FormFrame, StartPicksTheChosenRobotsFormsAndResetsTheFormNumber) {
    t_.SetShared("Transformation.vehicleNumber", 5);  // left over from an earlier mission
    t_.SetShared("Transformation.player_number", 5);
    Start(1, 1);
    EXPECT_EQ(t_.GetField("Forms", "Transformation.Robot").ToJson(), "\"/Robots/R1\"");
    EXPECT_EQ(t_.GetField("Forms", "Transformation.anim").ToJson(), "\"/Robots/R1\"");
    EXPECT_EQ(t_.GetField("Forms", "Transformation.Bike").ToJson(), "\"/Bikes/B1\"");
    EXPECT_EQ(t_.GetField("Forms", "Transformation.car").ToJson(), "\"prefab:TestCar\"");
    EXPECT_EQ(t_.GetField("Forms", "Transformation.UFOAnimated").ToJson(), "null");  // no such model for robot 1
    EXPECT_EQ(t_.GetShared("Transformation.vehicleNumber").AsNumber(), 0);
    EXPECT_EQ(t_.GetShared("Transformation.player_number").AsNumber(), 0);
    for (const char* hidden : {"/UI/Touch/Shoot", "/UI/Car", "/UI/BallBtn", "/UI/Limit"})
        EXPECT_FALSE(t_.ActiveSelf(hidden)) << hidden;
}

// The expected fill is health divided by 120 and stops at 1: 60 gives 0.5, 120 gives 1, and 150
// still gives 1 rather than 1.25.
struct HealthBarCase {
    int health;
    float fill;
};

class HealthBar : public FormFrame, public ::testing::WithParamInterface<HealthBarCase> {};

TEST_P(HealthBar, ShowsTheHealthOfTheFormInPlayOutOfFull) {
    Start();
    // Set after the scene has started, so the single frame that follows has to carry the new value
    // to the bar.
    t_.SetField("/Robots/R0", "HealthStatus.health", GetParam().health);
    t_.Frames(1);
    EXPECT_FLOAT_EQ(t_.Fill("/UI/Health"), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(Health, HealthBar,
                         ::testing::Values(HealthBarCase{60, 0.5f}, HealthBarCase{120, 1}, HealthBarCase{150, 1},
                                           HealthBarCase{1, 1.0f / 120}));

TEST_F(FormFrame, TheFlightCeilingHoldsBothFlyingFormsAtSeventyAndWarnsUntilBelowSixtyEight) {
    Start();
    t_.Put("/UFO", {3, 71, 4});
    t_.Put("/Drone", {-2, 10, 5});
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/UI/Limit"));
    EXPECT_EQ(t_.Pos("/UFO"), Vec3(3, 70, 4));
    EXPECT_EQ(t_.Pos("/Drone"), Vec3(-2, 70, 5));  // hidden, and held down all the same

    // 69 lies between the two limits: too low to be held down, too high to clear the warning. The
    // warning therefore depends on the earlier climb to 71, not on this height alone.
    t_.Put("/UFO", {3, 69, 4});
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/UI/Limit"));
    EXPECT_EQ(Height("/UFO"), 69);

    t_.Put("/UFO", {3, 67, 4});
    t_.Frames(1);
    EXPECT_FALSE(t_.Active("/UI/Limit"));

    // The drone alone breaks the ceiling here, yet the UFO, last put at 67, is expected at 70 as
    // well: one form over the limit sets the height of both.
    t_.Put("/Drone", {-2, 80, 5});
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/UI/Limit"));
    EXPECT_EQ(Height("/UFO"), 70);
    EXPECT_EQ(Height("/Drone"), 70);
}

struct DinoCase {
    int level;
    bool raised;
};

class DinoLevels : public FormFrame, public ::testing::WithParamInterface<DinoCase> {};

TEST_P(DinoLevels, LevelsThreeAndTwentyOneAskForTheDinosaur) {
    Start(GetParam().level);
    t_.Frames(1);
    EXPECT_EQ(t_.GetShared("DinoLevel.dinoLevelchecker").AsBool(), GetParam().raised);
}

// 4 and 20 sit right beside the levels that raise the flag, so a range check in place of the two
// exact levels would fail.
INSTANTIATE_TEST_SUITE_P(Levels, DinoLevels,
                         ::testing::Values(DinoCase{3, true}, DinoCase{21, true}, DinoCase{4, false},
                                           DinoCase{20, false}));

// The muzzle names are tags looked up in the scene, and shoot is the controller method called for
// that form.
struct ShotCase {
    const char* enter;  // the switch that brings the form with the muzzle points, or "" for the robot
    double wait;
    const char* shoot;
    const char* muzzle1;
    const char* muzzle2;
};

class FireButtons : public FormFrame, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(FireButtons, OneShotAtEachMuzzlePointRemovedThreeSecondsLater) {
    const ShotCase& c = GetParam();
    Start();
    if (*c.enter) Switch(c.enter);
    // The wait has to outlast the switch: the car and tank take 4.3 seconds and get 4.4, the bike
    // takes 4 seconds and a frame and gets 4.1.
    t_.Wait(c.wait);
    t_.Call("Forms", std::string("Transformation.") + c.shoot);
    const auto shots = t_.Tagged("TestShot");
    ASSERT_EQ(shots.size(), 2u);
    // The shots are compared by position in the list, so this also expects the first shot listed
    // to belong to the first muzzle.
    EXPECT_EQ(shots[0].position, t_.Tagged(c.muzzle1).at(0).position);
    EXPECT_EQ(shots[1].position, t_.Tagged(c.muzzle2).at(0).position);
    EXPECT_EQ(t_.GetField("/Sounds/Fire", "AudioSource.timesPlayed").AsNumber(), 2);
    // The two waits bracket the three seconds: both shots are still there at 2.9 and gone at 3.1.
    t_.Wait(2.9);
    EXPECT_EQ(t_.Tagged("TestShot").size(), 2u);
    t_.Wait(0.2);
    EXPECT_TRUE(t_.Tagged("TestShot").empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, FireButtons,
                         ::testing::Values(ShotCase{"", 0.1, "shooting", "Shoot1", "Shoot2"},
                                           ShotCase{"Robotcar_come", 4.4, "Car_shooting", "Shoot3", "Shoot4"},
                                           ShotCase{"Robot_Tank", 4.4, "tank_shooting", "tankShoot", "tankShoot1"},
                                           ShotCase{"Player_BIKE", 4.1, "bike_shooting", "Shooot1", "Shooot2"}),
                         [](const auto& info) { return std::string(info.param.shoot); });

TEST_F(FormFrame, EachNewCarBringsItsOwnMuzzlePoints) {
    Start();
    Switch("Robotcar_come");
    t_.Wait(4.4);
    Switch("car_robot");
    t_.Wait(4.8);
    // Moving the robot makes the second car appear far from the first, so muzzle points kept from
    // the first car would show up as a wrong position below.
    t_.Put("/Robots/R0", {30, 0, -10});
    Switch("Robotcar_come");
    t_.Wait(4.4);
    EXPECT_EQ(t_.GetField("Forms", "Transformation.Shoot3").ToJson(),
              "\"" + t_.Object("@Transformation.obj")->Path() + "/GunL\"");
    t_.Call("Forms", "Transformation.Car_shooting");
    const auto shots = t_.Tagged("TestShot");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].position, t_.Tagged("Shoot3").at(0).position);
    // The muzzle sits a little off the car's centre, hence the tolerance of 3 around the robot's
    // new x of 30.
    EXPECT_NEAR(shots[0].position.x, 30, 3);
}

}  // namespace
}  // namespace ms::forms_test
