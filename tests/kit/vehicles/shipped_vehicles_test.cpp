// The shipped car and tank templates, driven into a shipped building.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.hpp"
#include "kit/character/health_status.hpp"
#include "kit/vehicles/car_controller.hpp"
#include "tests/kit/vehicles/vehicle_fixture.hpp"

namespace ms::vehicle_test {
namespace {

// Each template is loaded through a scene text, as a level would be, then driven at full throttle
// until the building stops it. The driving rules come from the template's own fields, since the
// test sets none.
TEST(ShippedVehicles, EachCarAndTankDrivesUpToABuildingAndCarriesItsMuzzlesAndPowers) {
    struct Case {
        const char* prefab;
        const char* muzzles[2];
        const char* powers[2];
        float halfLength;  // its body box, from the origin to the front
    };
    const Case cases[] = {
        {"Car_2", {"Shoot3", "Shoot4"}, {"PowerCar", "PowerCar1"}, 2.15f},
        {"Tank_1", {"tankShoot", "tankShoot1"}, {"TankPower", "TankPower1"}, 2.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        TestGame t;
        Game& game = t.game();
        // The text is joined from two raw strings around the template's name. The ground box is 2
        // thick and centred at y = -1, so its top is at 0, where the vehicle stands.
        const std::string scene = std::string(R"({ "objects": [
          { "name": "Ground", "static": true, "position": [0, -1, 0],
            "components": [ { "class": "BoxCollider", "fields": { "size": [400, 2, 400] } } ] },
          { "name": "Block", "prefab": "Building", "position": [0, 0, 30] },
          { "name": "Vehicle", "prefab": ")") + c.prefab + R"(" } ] })";
        std::string error;
        ASSERT_TRUE(BuildSceneFromJson(game, scene, "street", error)) << error;

        // The vehicle itself must carry the player's tag, since lookups by that tag have to end at
        // it.
        EXPECT_EQ(game.FindWithTag("Player"), t.Object("Vehicle"));
        EXPECT_EQ(t.Object("Vehicle")->GetComponent<HealthStatus>()->health, 120);
        for (const char* tag : c.muzzles) EXPECT_NE(game.FindWithTag(tag), nullptr) << tag;
        for (const char* tag : c.powers) EXPECT_NE(game.FindWithTag(tag), nullptr) << tag;

        t.Input("Vertical", 1);
        t.Wait(8);
        // Car_2 reaches 2.15 ahead of its origin, so the origin must stop between 22.35 and 22.85;
        // for Tank_1 with 2.8 the range is 21.7 to 22.2.
        const float front = t.Pos("Vehicle").z + c.halfLength;
        EXPECT_LE(front, 25);  // the building's face
        EXPECT_GT(front, 24.5f);
        EXPECT_EQ(t.GetField("Vehicle", "CarController.speed").AsNumber(), 0);
        // A line in the log at any level fails the test, which catches complaints from loading as
        // well as from driving.
        for (const Log::Line& line : game.log().Lines()) ADD_FAILURE() << line.text;
    }
}

}  // namespace
}  // namespace ms::vehicle_test
