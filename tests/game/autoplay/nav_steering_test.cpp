// Steering over the navigation mesh: the walker follows the mesh's path round
// a building that stands between it and the goal, and off any mesh it heads
// straight for the goal.
#include <gtest/gtest.h>

#include <cmath>

#include "game/autoplay/NavSteering.hpp"
#include "tests/kit/navigation/nav_fixture.hpp"

namespace ms {
namespace {

using nav_test::NavLevel;

class NavSteer : public ::testing::Test {
protected:
    GameObject& Walker(Vec3 at) {
        GameObject& walker = level_.t.game().CreateObject("Walker", &level_.level->transform());
        walker.AddComponent<CapsuleCollider>();
        walker.transform().SetPosition(at);
        return walker;
    }
    // Walks at 6 m/s wherever the steering says until there (or out of steps); true when it arrived.
    bool Walk(GameObject& walker, Vec3 goal, Vec3 buildingCenter, Vec3 buildingHalf, bool& enteredBuilding) {
        enteredBuilding = false;
        for (int step = 0; step < 60 * 30; ++step) {
            const Vec3 d = steering_.Direction(walker, goal, nullptr);
            if (d.SqrLength() == 0) return true;
            const Vec3 from = walker.transform().position();
            const Vec3 to = from + d * 0.1f;
            if (nav_test::CrossesBox(from, to, buildingCenter, buildingHalf)) enteredBuilding = true;
            walker.transform().SetPosition(to);
            level_.t.Frames(1);
        }
        return false;
    }
    NavLevel level_;
    NavSteering steering_;
};

TEST_F(NavSteer, FollowsThePathRoundABuildingInTheWay) {
    // Long across the line from the walker to the goal, so that going round takes a detour.
    level_.Building(0, 0, {30, 20, 6});
    GameObject& walker = Walker({2, 0, -15});
    level_.SwitchOn();
    level_.t.Frames(1);
    ASSERT_TRUE(level_.surface().HasMesh());
    bool entered = false;
    EXPECT_TRUE(Walk(walker, {-2, 0, 15}, {0, 10, 0}, {15, 10, 3}, entered)) << "never reached the goal";
    EXPECT_FALSE(entered) << "walked through the building";
    EXPECT_LT(std::hypot(walker.transform().position().x + 2, walker.transform().position().z - 15), 0.5f);
}

TEST_F(NavSteer, HeadsStraightForTheGoalWhereThereIsNoMesh) {
    // The level stays switched off: no mesh anywhere.
    GameObject& walker = Walker({0, 0, 0});
    level_.t.Frames(1);
    const Vec3 d = steering_.Direction(walker, {3, 0, 4}, nullptr);
    EXPECT_NEAR(d.x, 0.6f, 1e-4f);
    EXPECT_NEAR(d.z, 0.8f, 1e-4f);
}

}  // namespace
}  // namespace ms
