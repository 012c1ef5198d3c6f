// Driving the car and the tank: throttle, walls, steering, brakes, the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.hpp"
#include "kit/vehicles/car_controller.hpp"
#include "tests/kit/vehicles/vehicle_fixture.hpp"

namespace ms::vehicle_test {
namespace {

// MakeVehicle stands this box on the origin, so it reaches 0.9 to each side and from the ground up
// to 1.4.
const Vec3 kCarBody{1.8f, 1.4f, 4.2f};  // the front bumper is 2.1 ahead of the origin

TEST(CarController, AcceleratesUnderThrottleAndStopsAtAWallItNeverPasses) {
    struct Case {
        const char* what;
        float wallX;
        float wallWidth;
    };
    // The post covers x from -0.85 to -0.55, inside the car's left edge at -0.9. A probe along the
    // car's centre line alone would miss it, so this case needs the full width of the body to be
    // checked.
    const Case cases[] = {
        {"a wall across the road", 0, 20},
        {"a post in front of the left flank only", -0.7f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        Game& game = t.game();
        MakeBlock(game, "Wall", {c.wallX, 0, 40}, {c.wallWidth, 3, 1});  // near face at z = 39.5
        auto& car = MakeVehicle<CarController>(game, "Car", {}, 0, kCarBody);

        t.Input("Vertical", 1);
        t.Wait(1);
        // From rest, one second at full throttle gives a speed about equal to the acceleration;
        // the 0.5 leaves room for losses and frame steps.
        EXPECT_NEAR(car.speed(), car.acceleration, 0.5f);
        EXPECT_GT(car.transform().position().z, 3);

        float furthestFront = 0;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            t.Frames(1);
            // The maximum over all frames is kept, so a car that dipped into the wall and was
            // pushed back out would still fail.
            furthestFront = std::max(furthestFront, car.transform().position().z + kCarBody.z / 2);
        }
        EXPECT_LE(furthestFront, 39.5f);
        // Together with the line above, this pins the bumper between 39.25 and 39.5: it may not
        // stop far short of the wall either.
        EXPECT_NEAR(furthestFront, 39.5f, 0.25f);
        EXPECT_EQ(car.speed(), 0);
        EXPECT_TRUE(t.GetField("Car", "CarController.blocked").AsBool());
        // The post touches one flank only, yet it must stop the car and not push it sideways.
        EXPECT_NEAR(car.transform().position().x, 0, 1e-3f);
    }
}

TEST(CarController, ACarTurnsOnlyWhileItRollsAndATankAlsoOnTheSpot) {
    struct Case {
        const char* what;
        bool tank;
        float throttle;
        bool turns;
    };
    const Case cases[] = {
        {"car standing", false, 0, false},
        {"car rolling", false, 1, true},
        {"tank standing", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        auto& car = MakeVehicle<CarController>(t.game(), "Car", {}, 0, kCarBody);
        car.isTank = c.tank;
        t.Input("Vertical", c.throttle);
        t.Input("Horizontal", 1);
        t.Wait(1.5);
        // Steering is held for the whole 1.5 s in each case; only the throttle and the tank flag
        // differ.
        const float yaw = Yaw(car.gameObject());
        if (c.turns) {
            EXPECT_GT(yaw, 5);  // steering right turns clockwise seen from above
            // The two bounds also catch a turn to the left, whether its angle reads as -10 or as
            // 350.
            EXPECT_LT(yaw, 180);
        } else {
            EXPECT_NEAR(yaw, 0, 1e-3f);
        }
    }
}

TEST(CarController, TheBrakeButtonAndTheBrakeOperationBothStopIt) {
    for (bool byOperation : {false, true}) {
        SCOPED_TRACE(byOperation ? "SetBrake" : "brake button");
        TestGame t;
        auto& car = MakeVehicle<CarController>(t.game(), "Car", {}, 0, kCarBody);
        t.Input("Vertical", 1);
        t.Wait(2);
        // The car has to be moving fast first, or the zero speed at the end would prove nothing
        // about the brake.
        ASSERT_GT(car.speed(), 15);
        if (byOperation)
            t.Call("Car", "CarController.SetBrake", Value(true));
        else
            t.Input("Jump", 1);
        t.Wait(1);
        EXPECT_EQ(car.speed(), 0);  // full throttle held all along
    }
}

TEST(CarController, IgnoresTheControlsWhileControlIsOff) {
    TestGame t;
    auto& car = MakeVehicle<CarController>(t.game(), "Car", {}, 0, kCarBody);
    t.SetField("Car", "CarController.controlEnabled", Value(false));
    t.Input("Vertical", 1);
    t.Input("Horizontal", 1);
    t.Wait(1);
    // An empty vector is the origin, where the car was placed: neither throttle nor steering may
    // have had an effect.
    ExpectNear(car.transform().position(), {});
    EXPECT_NEAR(Yaw(car.gameObject()), 0, 1e-3f);
}

TEST(CarController, KeepsItsHeightWhereNothingIsBelowAndRidesOverAKerb) {
    TestGame t;
    Game& game = t.game();
    auto& car = MakeVehicle<CarController>(game, "Car", {0, 2, 0}, 0, kCarBody);
    car.drag = 0;
    t.Input("Vertical", 1);
    t.Wait(0.5);
    // No block exists yet, so there is no surface to settle on and the car must keep the height of
    // 2 it started with.
    EXPECT_NEAR(car.transform().position().y, 2, 1e-4f);

    // With its base at -1 and a height of 1, the ground's top lies at y = 0.
    MakeBlock(game, "Ground", {0, -1, 0}, {400, 1, 400});
    MakeBlock(game, "Kerb", {0, 0, 20}, {10, 0.3f, 6});  // from z = 17 to 23
    car.transform().SetPosition({0, 0, 5});
    float highest = 0;
    while (car.transform().position().z < 30) {
        t.Frames(1);
        const Vec3 at = car.transform().position();
        // Only heights taken half a metre or more inside the kerb's ends count, so the climb at
        // its edges does not matter. The loop runs on to z = 30, where the whole car is past the
        // kerb.
        if (at.z > 17.5f && at.z < 22.5f) highest = std::max(highest, at.y);
    }
    EXPECT_NEAR(highest, 0.3f, 0.03f);  // ray hits on large boxes are good to a few centimetres
    EXPECT_NEAR(car.transform().position().y, 0, 0.03f);  // and down again past it
}

}  // namespace
}  // namespace ms::vehicle_test
