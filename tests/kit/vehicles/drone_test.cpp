// The drone and UFO flight: climbing and sinking, the ground and roofs below, its camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/vehicles/drone_controller.hpp"
#include "kit/vehicles/flight_camera.hpp"
#include "tests/kit/vehicles/vehicle_fixture.hpp"

namespace ms::vehicle_test {
namespace {

DroneController& MakeDrone(Game& game, Vec3 at) {
    GameObject& drone = game.CreateObject("Drone");
    drone.transform().SetPosition(at);
    return drone.AddComponent<DroneController>();
}

// Button and operation must give the same climb, so both runs share the checks at the end.
TEST(DroneController, ClimbsWhileUpIsHeldByButtonOrOperation) {
    for (bool byOperation : {false, true}) {
        SCOPED_TRACE(byOperation ? "Up(true)" : "Jump held");
        TestGame t;
        auto& drone = MakeDrone(t.game(), {0, 3, 0});
        if (byOperation)
            t.Call("Drone", "DroneController.Up", Value(true));
        else
            t.Input("Jump", 1);
        t.Wait(2);
        // Rising by more than climbSpeed in two seconds means averaging over half of it, which
        // leaves time to build up speed; the next line asks for nearly the full rate by then.
        EXPECT_GT(drone.transform().position().y, 3 + drone.climbSpeed);
        EXPECT_GT(drone.climbRate(), drone.climbSpeed * 0.9f);
    }
}

TEST(DroneController, SinksNoLowerThanHalfAMetreAboveTheGroundOrARoof) {
    struct Case {
        const char* what;
        float roof;  // < 0: open ground
    };
    // Both cases start at a height of 15, above either floor, so the drone has to sink to reach
    // it.
    for (const Case& c : {Case{"open ground", -1}, Case{"a roof below", 10}}) {
        SCOPED_TRACE(c.what);
        TestGame t;
        Game& game = t.game();
        if (c.roof > 0) MakeBlock(game, "Building", {0, 0, 0}, {10, c.roof, 10});
        auto& drone = MakeDrone(game, {0, 15, 0});
        // The floor is 0.5 over open ground and 10.5 over the roof of 10. The open case creates no
        // ground block, so the height y = 0 must hold the drone up without a collider.
        const float floor = std::max(0.0f, c.roof) + 0.5f;
        t.Input("Descend", 1);
        // This start value lies above the drone's first height, so the first frame replaces it.
        float lowest = 100;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            t.Frames(1);
            lowest = std::min(lowest, drone.transform().position().y);
        }
        // The lowest height of the whole run rules out a dip below the floor in any frame; the
        // line after it shows that the drone also comes to rest there.
        EXPECT_NEAR(lowest, floor, 1e-4f);
        EXPECT_NEAR(drone.transform().position().y, floor, 1e-4f);
    }
}

TEST(DroneController, TurnsAndFliesAlongItsHeading) {
    TestGame t;
    auto& drone = MakeDrone(t.game(), {0, 5, 0});
    drone.turnSpeed = 90;
    t.Input("Horizontal", 1);
    t.Wait(1);
    // Steering is released before the throttle goes on, so the heading stays near 90 degrees,
    // which is +X.
    t.Input("Horizontal", 0);
    EXPECT_NEAR(Yaw(drone.gameObject()), 90, 2);
    t.Input("Vertical", 1);
    t.Wait(2);
    const Vec3 at = drone.transform().position();
    EXPECT_GT(at.x, drone.forwardSpeed * 0.8f);  // most of the way to full speed over 2 s
    // Hardly any movement along Z shows that the throttle follows the heading and not the world's
    // axis.
    EXPECT_NEAR(at.z, 0, 0.5f);
    EXPECT_NEAR(at.y, 5, 1e-4f);
}

TEST(FlightCamera, ChasesItsTargetFromBehindAndAbove) {
    TestGame t;
    Game& game = t.game();
    auto& drone = MakeDrone(game, {0, 10, 0});
    drone.transform().SetRotation(Quat::Euler(0, 180, 0));  // facing -Z
    auto& camera = game.CreateObject("DroneCam").AddComponent<FlightCamera>();
    camera.smooth = 0;
    camera.SetTarget(&drone.gameObject());
    t.Frames(1);
    // The drone faces -Z, so behind it is +Z and the camera's distance is added to z, not taken
    // away.
    ExpectNear(camera.transform().position(), {0, 10 + camera.height, camera.distance});
    EXPECT_LT(camera.transform().forward().z, -0.8f);
}

}  // namespace
}  // namespace ms::vehicle_test
