// The car camera: its views of the car, switching between them, no target.
#include <gtest/gtest.h>

#include <vector>

#include "kit/vehicles/car_camera.hpp"
#include "tests/kit/vehicles/vehicle_fixture.hpp"

namespace ms::vehicle_test {
namespace {

struct Shot {
    Vec3 position;
    Vec3 looking;
    Vec3 up;
};

TEST(CarCamera, ItsViewsDifferAndChangeViewCyclesThroughThem) {
    TestGame t;
    Game& game = t.game();
    GameObject& car = game.CreateObject("Car");
    car.transform().SetPosition({10, 0, 10});
    car.transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +X
    auto& camera = game.CreateObject("CarCam").AddComponent<CarCamera>();
    camera.smooth = 0;
    t.Call("CarCam", "CarCamera.SetTarget", Value(std::string("Car")));

    std::vector<Shot> shots;
    for (int i = 0; i < 3; ++i) {
        t.Frames(1);
        shots.push_back({camera.transform().position(), camera.transform().forward(), camera.transform().up()});
        t.Call("CarCam", "CarCamera.ChangeView");
    }
    EXPECT_EQ(camera.view, 0);  // three changes come back to the chase view

    const Shot& chase = shots[0];
    EXPECT_LT(chase.position.x, 10 - 5);  // behind the car
    EXPECT_GT(chase.position.y, 2);       // and above it
    EXPECT_GT(chase.looking.x, 0.8f);     // looking the car's way

    const Shot& hood = shots[1];
    EXPECT_LT(Distance(hood.position, {10, 0, 10}), 2.5f);  // on the car
    EXPECT_GT(hood.looking.x, 0.9f);

    const Shot& top = shots[2];
    ExpectNear(top.position, {10, camera.topHeight, 10});
    EXPECT_NEAR(top.looking.y, -1, 1e-3f);
    EXPECT_GT(top.up.x, 0.99f);  // the car's forward at the top of the picture
}

TEST(CarCamera, StaysPutWithoutATarget) {
    TestGame t;
    GameObject& cam = t.game().CreateObject("CarCam");
    cam.transform().SetPosition({3, 4, 5});
    cam.AddComponent<CarCamera>();
    t.Frames(3);
    ExpectNear(cam.transform().position(), {3, 4, 5});
}

}  // namespace
}  // namespace ms::vehicle_test
