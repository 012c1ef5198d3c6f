// The follow camera: picking up the player, its place behind the target, orbiting.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "kit/character/follow_camera.hpp"
#include "tests/kit/character/kit_fixture.hpp"

namespace ms::kit_test {
namespace {

// Checks where a follow camera stands and looks after whole frames of a running game. The rig
// leaves the camera's target unset, with a tagged robot at (5, 0, 5) facing +X for it to find, and
// turns smoothing off so that one frame is enough for exact positions. Each test builds its own
// rig, changes the target, pose or input, steps frames and then compares.
struct CameraRig {
    TestGame t;
    FollowCamera* camera = nullptr;
    GameObject* robot = nullptr;

    CameraRig() {
        Game& game = t.game();
        robot = &game.CreateObject("Robot");
        robot->SetTag("Player");
        robot->transform().SetPosition({5, 0, 5});
        robot->transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +X
        camera = &game.CreateObject("RobotCamera").AddComponent<FollowCamera>();
        camera->smooth = 0;
    }
    Vec3 CameraAt() { return camera->transform().position(); }
    // Where the camera looks, as a unit vector.
    Vec3 Looking() { return camera->transform().forward(); }
};

TEST(FollowCamera, WithoutTargetItTakesThePlayerAndSitsBehindItLookingAtIt) {
    CameraRig rig;
    rig.t.Frames(1);
    EXPECT_EQ(rig.camera->target.get(), rig.robot);
    // Behind a robot facing +X is -X: 8 back and 4 up from (5, 0, 5) gives (-3, 4, 5).
    ExpectNear(rig.CameraAt(), {5 - 8, 4, 5});
    ExpectNear(rig.Looking(), (Vec3{5, 1.5f, 5} - rig.CameraAt()).Normalized());

    rig.robot->transform().SetPosition({0, 0, -10});
    rig.t.Frames(1);
    ExpectNear(rig.CameraAt(), {-8, 4, -10});
}

TEST(FollowCamera, KeepsAGivenTargetAndOrbitsWithTheLookAxis) {
    CameraRig rig;
    GameObject& car = rig.t.game().CreateObject("Car");  // faces +Z
    rig.t.Call("RobotCamera", "FollowCamera.SetTarget", Value(std::string("Car")));
    rig.camera->height = 2;
    rig.camera->distance = 5;
    rig.t.Frames(1);
    EXPECT_EQ(rig.camera->target.get(), &car);
    ExpectNear(rig.CameraAt(), {0, 2, -5});

    rig.camera->orbitSpeed = 90;
    // The turn is axis times speed without frame time: 1 * 90 is 90 degrees in one frame.
    rig.t.Input("Mouse X", 1);
    rig.t.Frames(1);
    rig.t.Input("Mouse X", 0);
    rig.t.Frames(1);
    ExpectNear(rig.CameraAt(), {-5, 2, 0});  // a quarter turn around the car
}

}  // namespace
}  // namespace ms::kit_test
