// The robot's motor: walking relative to the view, turning, jumping onto the ground or a collider.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "kit/character/character_motor.hpp"
#include "tests/kit/character/kit_fixture.hpp"

namespace ms::kit_test {
namespace {

// Without a camera "forward" is the robot's own yaw; with one it is the camera's. Both cases walk
// 6 m in one second and must end up facing the way they went.
TEST(CharacterMotor, WalksRelativeToTheViewAndTurnsTowardItsWay) {
    struct Case {
        const char* what;
        bool camera;
        float cameraYaw;
        float robotYaw;
        Vec3 expectedStep;  // after one second of "Vertical" 1
    };
    // A yaw of 90 turns forward from +Z to +X, and 180 turns it to -Z. In the second case the
    // robot itself faces +Z, so following its own yaw would give the opposite step.
    const Case cases[] = {
        {"own yaw, facing +X", false, 0, 90, {6, 0, 0}},
        {"camera looking -Z", true, 180, 0, {0, 0, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        Game& game = t.game();
        if (c.camera) {
            GameObject& view = game.CreateObject("View");
            // The 20 degree pitch must not shorten the step or lift it off the ground: the full 6
            // m is expected along -Z.
            view.transform().SetRotation(Quat::Euler(20, c.cameraYaw, 0));
            view.AddComponent<Camera>();
        }
        GameObject& robot = game.CreateObject("Robot");
        robot.transform().SetRotation(Quat::Euler(0, c.robotYaw, 0));
        auto& motor = robot.AddComponent<CharacterMotor>();
        // Fast enough that the turn takes next to nothing of the measured second.
        motor.turnSpeed = 10000;
        t.Input("Vertical", 1);
        t.Wait(1);
        ExpectNear(robot.transform().position(), c.expectedStep, 0.15f);
        const Vec3 facing = robot.transform().forward();
        ExpectNear(facing, c.expectedStep.Normalized(), 1e-3f);
        EXPECT_TRUE(motor.grounded());
    }
}

TEST(CharacterMotor, JumpsAndLandsOnTheGroundBelow) {
    struct Case {
        const char* what;
        bool crate;
        float landedHeight;
    };
    for (const Case& c : {Case{"open ground", false, 0}, Case{"on a crate", true, 1}}) {
        SCOPED_TRACE(c.what);
        TestGame t;
        Game& game = t.game();
        if (c.crate) {
            GameObject& crate = game.CreateObject("Crate");
            // A box 1 high centred at y 0.5 has its top at y 1, the landing height of this case.
            crate.transform().SetPosition({0, 0.5f, 0});
            crate.AddComponent<BoxCollider>().size = {4, 1, 4};
        }
        GameObject& robot = game.CreateObject("Robot");
        robot.transform().SetPosition({0, c.landedHeight, 0});
        auto& motor = robot.AddComponent<CharacterMotor>();
        // Lets the motor settle first: the robot must rest at the surface, neither sinking nor
        // hovering, before it jumps.
        t.Frames(2);
        EXPECT_NEAR(robot.transform().position().y, c.landedHeight, 1e-4f);

        t.Input("Jump", 1);
        t.Frames(1);
        // Released after one frame, so the waits below follow a single jump.
        t.Input("Jump", 0);
        // About 0.2 s into the jump the height is near 7 * 0.2 - 10 * 0.04 = 1 m, well above the
        // 0.5 m asked for.
        t.Wait(0.2);
        EXPECT_FALSE(motor.grounded());
        EXPECT_GT(robot.transform().position().y, c.landedHeight + 0.5f);
        t.Wait(1);  // 7 m/s up against 20 m/s²: back down after 0.7 s
        EXPECT_TRUE(motor.grounded());
        EXPECT_NEAR(robot.transform().position().y, c.landedHeight, 1e-4f);
    }
}

}  // namespace
}  // namespace ms::kit_test
