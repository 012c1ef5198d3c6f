// The shipped showroom and its door from the robot shop: the transformation
// show, the player's flying car and its paint, the spin stand, and the
// camera's trigger bumper, each as the player meets them; and the main
// menu's camera circling its backdrop robot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/testing/harness.hpp"
#include "game/camera/DetectionTrigger.hpp"

namespace ms {
namespace {

TEST(ShowroomScene, TheShopsDoorLeadsInAndTheBackButtonOut) {
    TestGame t;
    t.Scene("InappPurchase");
    t.Press("/ShopCanvas/ShowroomButton");
    t.Frames(2);
    EXPECT_EQ(t.SceneName(), "Showroom");
    t.Press("/ShowroomCanvas/Back");
    t.Frames(2);
    EXPECT_EQ(t.SceneName(), "InappPurchase");
}

TEST(ShowroomScene, TheTransformButtonsPlayTheShowThatEndsWithBothModelsHidden) {
    TestGame t;
    t.Scene("Showroom");
    t.Press("/ShowroomCanvas/Transform");
    EXPECT_TRUE(t.Active("/TransformStage/Player"));
    EXPECT_FALSE(t.Active("/TransformStage/Car"));
    t.Wait(1.6);
    EXPECT_FALSE(t.Active("/TransformStage/Player"));
    EXPECT_TRUE(t.Active("/TransformStage/Car"));
    EXPECT_TRUE(t.Active("/TransformStage/Burst"));
    t.Wait(2.1);
    EXPECT_FALSE(t.Active("/TransformStage/Car"));
    EXPECT_FALSE(t.Active("/TransformStage/Burst"));

    t.Press("/ShowroomCanvas/Reverse");
    EXPECT_TRUE(t.Active("/TransformStage/Car"));
    t.Wait(1.6);
    EXPECT_TRUE(t.Active("/TransformStage/Player"));
    EXPECT_FALSE(t.Active("/TransformStage/Car"));
    t.Wait(2.1);
    EXPECT_FALSE(t.Active("/TransformStage/Player"));
}

TEST(ShowroomScene, ThePlayersFlyingCarHoversFiresTwoShotsAndTurnsToGlowingPaint) {
    TestGame t;
    t.SetKey("CurrentItemInPlay", 2);
    t.Scene("Showroom");
    t.Wait(0.1);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(t.Active("/FlyingCars/FlyingCar_" + std::to_string(r)), r == 2) << r;
    auto* paint = t.Object("/FlyingCars/FlyingCar_2")->GetComponent<MeshRenderer>();
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(std::string(paint->material), "default");
    t.Wait(3);
    EXPECT_EQ(std::string(paint->material), "glow");

    t.Press("/ShowroomCanvas/Fire");
    const Vec3 left = t.Pos("/FlyingCars/Muzzle_L"), right = t.Pos("/FlyingCars/Muzzle_R");
    int atMuzzles = 0;
    for (GameObject* o : t.game().FindGameObjectsWithTag("Untagged")) {
        const Vec3 at = o->transform().position();
        if (o->name.rfind("FX_Hit", 0) == 0 && (Distance(at, left) < 1e-3f || Distance(at, right) < 1e-3f))
            ++atMuzzles;
    }
    EXPECT_EQ(atMuzzles, 2);
}

TEST(ShowroomScene, DraggingAcrossTheSpinStandTurnsItsModelOneWayOrTheOther) {
    TestGame t;
    t.Scene("Showroom");
    auto yaw = [&] { return t.Object("/SpinStand/Model")->GetComponent<Rigidbody>()->angularVelocity().y; };
    t.Touch("/SpinStand/Model");
    EXPECT_TRUE(t.GetField("/SpinStand/Model", "playermovements.draging").AsBool());
    t.Input("Mouse X", 1);
    t.Wait(0.2);
    const float right = yaw();
    EXPECT_LT(right, -0.1f);
    t.Input("Mouse X", -1);
    t.Wait(0.5);
    EXPECT_GT(yaw(), 0.1f);
    // Letting go ends the drag: the turntable's drag slows it down from there.
    t.Input("Fire1", 1);
    t.Frames(1);
    t.Input("Fire1", 0);
    t.Frames(1);
    EXPECT_FALSE(t.GetField("/SpinStand/Model", "playermovements.draging").AsBool());
    EXPECT_NEAR(t.Pos("/SpinStand/Model").y, 0.3f, 1e-3f);
}

TEST(ShowroomScene, TheCamerasBumperWatchesATriggerBoxBehindTheRobot) {
    TestGame t;
    t.Scene("Showroom");
    t.Wait(0.5);
    GameObject* bumper = t.game().Find("Bumper");
    ASSERT_NE(bumper, nullptr);
    auto* trigger = bumper->GetComponent<DetectionTrigger>();
    ASSERT_NE(trigger, nullptr);
    // One unit behind the robot, which it ignores as the camera's target: nothing counts as in the way.
    EXPECT_NEAR(bumper->transform().position().z, t.Pos("/Robot").z - 1, 1e-3f);
    EXPECT_EQ(trigger->FirstObstacle(), nullptr);
    // The camera (a child of the robot it follows) still frames it from behind, short of the wall.
    EXPECT_LT(t.Pos("/Robot/Main Camera").z, t.Pos("/Robot").z - 1);
    EXPECT_GT(t.Pos("/Robot/Main Camera").z, t.Pos("/Wall").z + 0.5f);
}

TEST(MenuBackdrop, TheMenuCameraCirclesTheRobotTenDegreesASecond) {
    TestGame t;
    t.Scene("MainMenu");
    const Vec3 robot = t.Pos("/MenuStage/Robot"), start = t.Pos("/Main Camera") - robot;
    t.Wait(9);
    const Vec3 now = t.Pos("/Main Camera") - robot;
    // A quarter turn about the vertical: same height and distance, the offset turned side-on.
    EXPECT_NEAR(now.y, start.y, 1e-3f);
    EXPECT_NEAR(std::hypot(now.x, now.z), std::hypot(start.x, start.z), 1e-2f);
    EXPECT_NEAR(std::abs(now.x), std::abs(start.z), 0.05f);
    EXPECT_NEAR(now.z, 0, 0.05f);
}

}  // namespace
}  // namespace ms
