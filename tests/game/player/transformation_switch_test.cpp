// The form switches: when each new form takes over, where it stands, the
// health it carries across, and the form number on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/harness.hpp"
#include "game/player/Transformation.hpp"
#include "tests/game/player/forms_fixture.hpp"

namespace ms::forms_test {
namespace {

// Drives the form controller through its switches in the "Forms" scene and checks the timing of
// each step. A switch is called like a button press, the game is advanced to just before and then
// to the moment something is due, and the scene is read at both points. Position, health and form
// number are followed from the robot into the new form and back again. Entry and return are
// table-driven, with times counted from the press, while separate tests look closely at the car,
// its cameras and its buttons.
constexpr double kFrame = 1.0 / 60;

class FormSwitch : public ::testing::Test {
protected:
    void SetUp() override { t_.Scene("Forms"); }
    void Switch(const std::string& op) { t_.Call("Forms", "Transformation." + op); }
    int Form() { return static_cast<int>(t_.GetShared("Transformation.vehicleNumber").AsNumber()); }
    std::string MapTarget() { return t_.GetField("/Map", "MiniMap.target").ToJson(); }
    // Adds the quotes that ToJson puts around an object reference, so the result can be compared
    // directly with a field read as JSON.
    std::string Path(const char* ref) { return "\"" + t_.Object(ref)->Path() + "\""; }
    static float AngleBetween(const GameObject* a, const GameObject* b) {
        return Angle(a->transform().rotation(), b->transform().rotation());
    }
    static float Gap(Vec3 a, Vec3 b) { return Distance(a, b); }
    FormsContent content_;
    TestGame t_{content_.path()};
};

// Health is handed over twice: 60 goes from the robot to the car, 20 damage leaves the car at 40,
// and the robot must come back with 40 rather than its old 60.
TEST_F(FormSwitch, DamageTakenInTheCarStaysWithTheRobot) {
    t_.SetField("/Robots/R0", "HealthStatus.health", 60);
    Switch("Robotcar_come");
    t_.Wait(4.3);
    ASSERT_TRUE(t_.Exists("@Transformation.obj"));
    EXPECT_EQ(t_.GetField("@Transformation.obj", "HealthStatus.health").AsNumber(), 60);
    t_.Call("@Transformation.obj", "HealthStatus.Damage", 20);
    // The bar is refreshed by a frame, so it is read after one: 40 of 120.
    t_.Frames(1);
    EXPECT_FLOAT_EQ(t_.Fill("/UI/Health"), 40.0f / 120);  // the bar follows the form in play

    Switch("car_robot");
    t_.Wait(4.7);
    EXPECT_EQ(t_.GetField("/Robots/R0", "HealthStatus.health").AsNumber(), 40);
    EXPECT_TRUE(t_.Active("/Robots/R0"));
}

TEST_F(FormSwitch, TheCarIsUsableFourPointThreeSecondsAfterThePress) {
    Switch("Robotcar_come");
    EXPECT_EQ(Form(), kFormCar);
    EXPECT_EQ(t_.GetShared("Transformation.player_number").AsNumber(), kFormCar);
    EXPECT_FALSE(t_.Active("/UI/Touch"));
    EXPECT_FALSE(t_.Active("/UI/Coin"));
    EXPECT_EQ(t_.GetField("/Sounds/Transform", "AudioSource.timesPlayed").AsNumber(), 1);
    t_.Wait(0.5);
    EXPECT_FALSE(t_.Active("/Robots/R0"));
    EXPECT_TRUE(t_.Active("/InBetween/ToCar"));
    EXPECT_EQ(t_.Pos("/InBetween/ToCar"), t_.Pos("/Robots/R0"));
    t_.Wait(3.7);  // 4.2 s
    // The car is a copy made during the switch, so before it is due the controller's reference
    // must lead to nothing, not to a hidden object.
    EXPECT_FALSE(t_.Exists("@Transformation.obj"));
    EXPECT_FALSE(t_.Active("/UI/Car"));
    EXPECT_FALSE(t_.Active("/CarCam"));
    EXPECT_TRUE(t_.Active("/KitCam"));

    t_.Wait(0.1);  // 4.3 s
    ASSERT_TRUE(t_.Exists("@Transformation.obj"));
    EXPECT_TRUE(t_.Active("@Transformation.obj"));
    EXPECT_EQ(t_.Pos("@Transformation.obj"), t_.Pos("/Robots/R0"));
    EXPECT_LT(AngleBetween(t_.Object("@Transformation.obj"), t_.Object("/Robots/R0")), 0.01f);
    for (const char* shown : {"/UI/Car", "/UI/Car/CarBtns", "/UI/Car/Fire", "/CarCam", "/UI/Icon0"})
        EXPECT_TRUE(t_.Active(shown)) << shown;
    EXPECT_FALSE(t_.Active("/UI/Car/TankBtns"));
    EXPECT_FALSE(t_.Active("/KitCam"));
    EXPECT_FALSE(t_.Active("/InBetween/ToCar"));
    EXPECT_EQ(t_.GetField("/CarCam", "CarCamera.target").ToJson(), Path("@Transformation.obj"));
    EXPECT_EQ(MapTarget(), Path("@Transformation.obj"));
    // The robot camera has been moved in by now. These are the same close-up settings that the
    // entry table expects for every form but the tank.
    EXPECT_FLOAT_EQ(t_.GetField("/KitCam", "FollowCamera.height").AsNumber(), 2.5);
    EXPECT_FLOAT_EQ(t_.GetField("/KitCam", "FollowCamera.distance").AsNumber(), 5);
    EXPECT_EQ(t_.Tagged("TestBurst").size(), 1u);
    t_.Wait(2);
    EXPECT_TRUE(t_.Tagged("TestBurst").empty());
}

TEST_F(FormSwitch, TheRobotComesBackWhereTheCarWasDrivenAndTheViewDoesNotJump) {
    Switch("Robotcar_come");
    t_.Wait(4.3);
    GameObject* car = t_.Object("@Transformation.obj");
    ASSERT_TRUE(car);
    // Both position and heading change, so the checks on the returning robot can tell the car's
    // place from the spot where the robot was left.
    car->transform().SetPositionAndRotation(car->transform().position() + Vec3{100, 0, 0}, Quat::Euler(0, 120, 0));
    const Vec3 carAt = car->transform().position();
    t_.Wait(2);  // the car camera catches up with the car

    Switch("car_robot");
    EXPECT_FALSE(t_.Active("/UI/Car"));
    EXPECT_TRUE(t_.Active("/InBetween/FromCar"));
    EXPECT_EQ(t_.Pos("/InBetween/FromCar"), carAt);
    // The removal of the copy is checked one frame after the call, not straight away.
    t_.Frames(1);
    EXPECT_FALSE(t_.Exists("@Transformation.obj"));  // the car copy is gone

    t_.Wait(3.7);
    GameObject* robot = t_.Object("/Robots/R0");
    EXPECT_TRUE(robot->activeInHierarchy());
    EXPECT_LT(Gap(robot->transform().position(), carAt), 1e-4f);
    EXPECT_LT(Angle(robot->transform().rotation(), Quat::Euler(0, 120, 0)), 0.01f);
    EXPECT_EQ(t_.GetField("/Robots/R0", "Animator.state").AsString(), "MoveAttack2");

    // Brings the total just past 4.2 seconds after the press, when the robot's controls and camera
    // are due back.
    t_.Wait(0.5);
    // The car camera stopped where it was when it was hidden; the robot camera takes over from there.
    GameObject* kitCamera = t_.Object("/KitCam");
    GameObject* carCamera = t_.Object("/CarCam");
    // The car went 100 along x, so a camera that had not followed would fail this gap. The two
    // checks after it require the same place and angle as the car camera, which is what makes the
    // change of view seamless.
    EXPECT_GT(Gap(kitCamera->transform().position(), Vec3{2, 5, -6}), 50);
    EXPECT_EQ(kitCamera->transform().position(), carCamera->transform().position());
    EXPECT_LT(Angle(kitCamera->transform().rotation(), carCamera->transform().rotation()), 0.01f);
    EXPECT_EQ(t_.GetField("/KitCam", "FollowCamera.target").ToJson(), Path("/Robots/R0"));
}

// One row for each form the robot can turn into. The lift is added to the robot's height, so the
// flying forms start 3 above where it stood.
struct EntryCase {
    const char* op;
    int form;
    const char* formRef;  // the form object once it is there
    const char* camera;
    const char* canvas;
    double readyAt;  // seconds after the press
    bool plusFrame;  // the sequence begins in the next frame
    float lift;
    bool closeUp;  // the kit camera moved in on the way
};

class FormEntry : public FormSwitch, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(FormEntry, TheNewFormTakesOverWhereTheRobotStoodOnTime) {
    const EntryCase& c = GetParam();
    t_.SetField("/Robots/R0", "HealthStatus.health", 77);
    const Vec3 robotAt = t_.Pos("/Robots/R0");
    Switch(c.op);
    EXPECT_EQ(Form(), c.form);
    EXPECT_EQ(t_.GetShared("Transformation.player_number").AsNumber(), c.form);
    EXPECT_FALSE(t_.Active("/UI/Touch"));

    // The last check before the form is due depends on the kind of sequence. With plusFrame the
    // form must still be absent at readyAt itself and arrive one frame later; otherwise it must be
    // absent 0.1 seconds early and there at readyAt.
    if (c.plusFrame) {
        t_.Wait(c.readyAt);
    } else {
        t_.Wait(c.readyAt - 0.1);
    }
    // Existence is tested first because the car and tank copies are not there yet, while the other
    // forms are already in the scene and merely inactive.
    EXPECT_FALSE(t_.Exists(c.formRef) && t_.Active(c.formRef));
    EXPECT_FALSE(t_.Active(c.camera));
    EXPECT_TRUE(t_.Active("/KitCam"));
    if (c.plusFrame) {
        t_.Frames(1);
    } else {
        t_.Wait(0.1);
    }

    ASSERT_TRUE(t_.Exists(c.formRef));
    EXPECT_TRUE(t_.Active(c.formRef));
    EXPECT_EQ(t_.Pos(c.formRef), robotAt + Vec3(0, c.lift, 0));
    EXPECT_TRUE(t_.Active(c.camera));
    EXPECT_TRUE(t_.Active(c.canvas));
    EXPECT_FALSE(t_.Active("/KitCam"));
    EXPECT_FALSE(t_.Active("/UI/Touch"));
    EXPECT_EQ(MapTarget(), Path(c.formRef));
    EXPECT_EQ(t_.GetField(c.formRef, "HealthStatus.health").AsNumber(), 77);
    // Compares two truth values, so a row with closeUp false also fails if the camera did move in
    // to 2.5.
    EXPECT_EQ(t_.GetField("/KitCam", "FollowCamera.height").AsNumber() == 2.5, c.closeUp);
    EXPECT_EQ(Form(), c.form);
}

// Car and tank share a camera and a parent canvas, so their rows name the button group that tells
// them apart. The tank is the one form entered without the close-up.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormEntry,
    ::testing::Values(EntryCase{"Robotcar_come", kFormCar, "@Transformation.obj", "/CarCam", "/UI/Car/CarBtns", 4.3,
                                false, 0, true},
                      EntryCase{"Robot_Tank", kFormTank, "@Transformation.obj1", "/CarCam", "/UI/Car/TankBtns", 4.3,
                                false, 0, false},
                      EntryCase{"Player_UFO", kFormUfo, "/UFO", "/UfoCam", "/UI/Ufo", 3, true, 3, true},
                      EntryCase{"Player_Jet", kFormDrone, "/Drone", "/DroneCam", "/UI/Drone", 3, true, 3, true},
                      EntryCase{"Player_BIKE", kFormBike, "/Bikes/B0", "/BikeCam", "/UI/Bike", 4, true, 0, true}),
    [](const auto& info) { return std::string(info.param.op); });

// The three times are separate because the car and tank bring things back in stages: the robot at
// 3.7, its controls at 4.2 and the minimap at 4.7. For the other forms the three coincide.
struct ReturnCase {
    const char* enter;
    const char* leave;
    const char* formRef;
    const char* formCamera;
    double robotAt, controlsAt, minimapAt;  // seconds after the press
};

class FormReturn : public FormSwitch, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(FormReturn, TheRobotThenItsControlsThenTheMinimapComeBackOnTime) {
    const ReturnCase& c = GetParam();
    Switch(c.enter);
    // Longer than the slowest entry, which takes 4.3 seconds, so one wait serves every row.
    t_.Wait(5);
    ASSERT_TRUE(t_.Exists(c.formRef));
    t_.Object(c.formRef)->transform().SetPosition({-20, 2, 55});  // driven or flown somewhere
    t_.SetField(c.formRef, "HealthStatus.health", 33);
    t_.Frames(1);

    Switch(c.leave);
    // A set sorts the times and drops repeats, so each wait below is positive. The car gives 3.6,
    // 3.7, 4.1, 4.2, 4.6 and 4.7; the UFO gives just 4.4 and 4.5.
    std::set<double> checkpoints;
    for (double at : {c.robotAt, c.controlsAt, c.minimapAt}) checkpoints.insert({at - 0.1, at});
    double now = 0;
    for (double at : checkpoints) {
        t_.Wait(at - now);
        now = at;
        SCOPED_TRACE("at " + std::to_string(now) + " s");
        // What is expected follows from the time alone: for the car at 4.1 the robot is back, but
        // its controls and the minimap are not. The due times went into the set unchanged, so
        // comparing them with >= is exact.
        const bool robot = now >= c.robotAt, controls = now >= c.controlsAt, minimap = now >= c.minimapAt;
        EXPECT_EQ(Form(), kFormRobot);
        EXPECT_EQ(t_.GetShared("Transformation.player_number").AsNumber(), kFormRobot);
        EXPECT_EQ(t_.Active("/Robots/R0"), robot);
        EXPECT_EQ(t_.Active("/UI/Touch"), controls);
        // Equality of two truth values, so a minimap that turns to the robot too early fails as
        // well as one that turns too late.
        EXPECT_EQ(MapTarget() == Path("/Robots/R0"), minimap);
        if (robot) {
            EXPECT_EQ(t_.Pos("/Robots/R0"), Vec3(-20, 2, 55));
            EXPECT_EQ(t_.GetField("/Robots/R0", "HealthStatus.health").AsNumber(), 33);
        }
        if (controls) {
            EXPECT_TRUE(t_.Active("/KitCam"));
            EXPECT_FALSE(t_.Active(c.formCamera));
            // The form's camera is hidden but keeps its last position, and the robot camera must
            // start from exactly there.
            EXPECT_EQ(t_.Pos("/KitCam"), t_.Pos(c.formCamera));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormReturn,
    ::testing::Values(ReturnCase{"Player_UFO", "UFO_Robot", "/UFO", "/UfoCam", 4.5, 4.5, 4.5},
                      ReturnCase{"Player_Jet", "Jet_Robot", "/Drone", "/DroneCam", 2.5, 2.5, 2.5},
                      ReturnCase{"Player_BIKE", "Bike_Robot", "/Bikes/B0", "/BikeCam", 4, 4, 4},
                      ReturnCase{"Robotcar_come", "car_robot", "@Transformation.obj", "/CarCam", 3.7, 4.2, 4.7},
                      ReturnCase{"Robot_Tank", "tank_robot", "@Transformation.obj1", "/CarCam", 3.7, 4.2, 4.7}),
    [](const auto& info) { return std::string(info.param.leave); });

// Stops at 4.2 seconds, when the controls are due, and checks which buttons return and which stay
// hidden.
TEST_F(FormSwitch, BackFromTheCarTheRobotsButtonsReturnAndTheCarsGoAway) {
    Switch("Robotcar_come");
    t_.Wait(4.3);
    Switch("car_robot");
    t_.Wait(4.2);
    for (const char* shown : {"/UI/Touch", "/UI/Touch/FormBtns", "/UI/Touch/FormBtns/Car", "/UI/Touch/FormBtns/Tank",
                              "/UI/Touch/Jump", "/UI/Touch/Powers", "/UI/Icon0"})
        EXPECT_TRUE(t_.Active(shown)) << shown;
    for (const char* hidden : {"/UI/Car", "/UI/Car/CarBtns", "/UI/Car/Fire", "/CarCam", "/UI/Touch/Shoot",
                               "/UI/Touch/Atk", "/UI/Touch/RobotBtn0", "/UI/Touch/RobotBtnB0", "/InBetween/FromCar"})
        EXPECT_FALSE(t_.ActiveSelf(hidden)) << hidden;
    EXPECT_EQ(t_.Tagged("TestBurst").size(), 1u);  // the robot's arrival, removed after 3 s
    // The burst's three seconds count from about this moment, not from the robot's appearance at
    // 3.7: it is still there at 7.1 seconds after the press and gone at 7.3.
    t_.Wait(2.9);
    EXPECT_EQ(t_.Tagged("TestBurst").size(), 1u);
    t_.Wait(0.2);
    EXPECT_TRUE(t_.Tagged("TestBurst").empty());
}

}  // namespace
}  // namespace ms::forms_test
