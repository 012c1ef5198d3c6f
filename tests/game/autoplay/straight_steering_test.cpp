// Steering without a navigation mesh: straight at the goal, around a wall in
// the way (to the side it chose before), never around the goal itself or the
// walker's own collider.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/testing/harness.hpp"
#include "game/autoplay/StraightSteering.hpp"

namespace ms {
namespace {

class Steer : public ::testing::Test {
protected:
    Steer() {
        walker_.AddComponent<CapsuleCollider>();
        walker_.transform().SetPosition({0, 0, 0});
    }
    GameObject& Wall(Vec3 position, Vec3 size) {
        GameObject& wall = t_.game().CreateObject("Wall");
        wall.transform().SetPosition(position);
        wall.AddComponent<BoxCollider>().size = size;
        t_.Frames(1);
        return wall;
    }
    bool ClearAlong(Vec3 direction, float distance) {
        for (float height : {0.5f, 1.4f})
            if (t_.game().physics().Raycast(Vec3{0, height, 0}, direction, distance)) return false;
        return true;
    }
    TestGame t_;
    GameObject& walker_ = t_.game().CreateObject("Walker");
    StraightSteering steering_;
};

TEST_F(Steer, HeadsStraightForTheGoalOverOpenGround) {
    t_.Frames(1);
    const Vec3 d = steering_.Direction(walker_, {3, 0, 4}, nullptr);
    EXPECT_NEAR(d.x, 0.6f, 1e-4f);
    EXPECT_NEAR(d.y, 0, 1e-6f);
    EXPECT_NEAR(d.z, 0.8f, 1e-4f);
    // At the goal there is nowhere to go.
    const Vec3 there = steering_.Direction(walker_, {0.1f, 0, 0.1f}, nullptr);
    EXPECT_EQ(there.SqrLength(), 0);
}

TEST_F(Steer, TurnsAsideFromAWallAndKeepsToThatSide) {
    Wall({0, 1, 2.5f}, {5, 2, 0.5f});
    const Vec3 first = steering_.Direction(walker_, {0, 0, 20}, nullptr);
    EXPECT_NEAR(first.Length(), 1, 1e-4f);
    EXPECT_GT(first.z, 0) << "still heads on toward the goal";
    EXPECT_GT(std::fabs(first.x), 0.4f) << "turned off the blocked line";
    EXPECT_TRUE(ClearAlong(first, steering_.lookAhead));
    for (int i = 0; i < 3; ++i) {
        const Vec3 again = steering_.Direction(walker_, {0, 0, 20}, nullptr);
        EXPECT_NEAR(again.x, first.x, 1e-5f);
        EXPECT_NEAR(again.z, first.z, 1e-5f);
    }
    // The goal beyond the wall on the other side turns it to that side too, without dithering back.
    const Vec3 left = steering_.Direction(walker_, {-6, 0, 20}, nullptr);
    EXPECT_TRUE(ClearAlong(left, std::min(steering_.lookAhead, 20.0f)));
}

TEST_F(Steer, WalksIntoWhatItIsHeadingFor) {
    GameObject& goal = Wall({0, 1, 2.5f}, {5, 2, 0.5f});
    const Vec3 d = steering_.Direction(walker_, {0, 0, 2.5f}, &goal);
    EXPECT_NEAR(d.x, 0, 1e-5f);
    EXPECT_NEAR(d.z, 1, 1e-5f);
}

}  // namespace
}  // namespace ms
