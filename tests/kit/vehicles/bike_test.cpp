// The bike: its camera picks the bike of the robot in play, and it leans into turns.
#include <gtest/gtest.h>

#include <vector>

#include "engine/store/store.hpp"
#include "kit/vehicles/bike_camera.hpp"
#include "kit/vehicles/bike_controller.hpp"
#include "tests/kit/vehicles/vehicle_fixture.hpp"

namespace ms::vehicle_test {
namespace {

// Each case builds its own game, writes the robot number into the store and lets one frame run.
// The camera must then have taken its target from the list by that number; number 7 with three
// bikes has no match.
TEST(BikeCamera, FollowsTheBikeOfTheRobotInPlay) {
    struct Case {
        int robot;
        int bike;  // -1: none, the camera stays put
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{7, -1}}) {
        SCOPED_TRACE(c.robot);
        TestGame t;
        Game& game = t.game();
        t.SetKey("CurrentItemInPlay", c.robot);
        std::vector<GameObject*> bikes;
        for (int i = 0; i < 3; ++i) {
            bikes.push_back(&game.CreateObject("Bike" + std::to_string(i)));
            // The bikes stand at x = 0, 20 and 40, so the camera's position alone tells which one
            // it took.
            bikes.back()->transform().SetPosition({20.0f * static_cast<float>(i), 0, 0});
        }
        GameObject& cam = game.CreateObject("BikeCam");
        cam.transform().SetPosition({0, 50, 0});
        auto& camera = cam.AddComponent<BikeCamera>();
        // With no smoothing a single frame brings the camera to its exact place, which the
        // comparisons below rely on.
        camera.smooth = 0;
        for (GameObject* bike : bikes) camera.bikes.emplace_back(bike);

        t.Frames(1);
        if (c.bike < 0) {
            EXPECT_FALSE(camera.target);
            ExpectNear(cam.transform().position(), {0, 50, 0});
        } else {
            EXPECT_EQ(camera.target.get(), bikes[static_cast<std::size_t>(c.bike)]);
            const Vec3 bikeAt = bikes[static_cast<std::size_t>(c.bike)]->transform().position();
            // For bike 2 this is x = 40, raised by the height and set back along -Z, because the
            // bikes face +Z.
            ExpectNear(cam.transform().position(), bikeAt + Vec3{0, camera.height, -camera.distance});
        }
    }
}

TEST(BikeController, LeansItsModelIntoATurnAndStaysUpright) {
    TestGame t;
    auto& bike = MakeVehicle<BikeController>(t.game(), "Bike", {}, 0, {0.8f, 1.4f, 2.2f});
    GameObject& model = t.game().CreateObject("Model", &bike.transform());
    // A second of straight riding comes first, to show that speed without steering gives no lean.
    t.Input("Vertical", 1);
    t.Wait(1);
    EXPECT_NEAR(bike.lean(), 0, 1e-3f);
    t.Input("Horizontal", 1);
    t.Wait(1);
    EXPECT_GT(bike.lean(), 5);
    // The model's top tips to the right; the bike itself stays level.
    EXPECT_GT(Dot(model.transform().up(), bike.transform().right()), 0.08f);
    // The lean has to go to the child model: if it tilted the bike's own transform, up().y would
    // drop below 1.
    EXPECT_NEAR(bike.transform().up().y, 1, 1e-4f);
}

}  // namespace
}  // namespace ms::vehicle_test
