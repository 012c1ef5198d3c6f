// Patrols on the navigation mesh: waypoints around a building in order, a
// random patrol, and a halted one.
#include <gtest/gtest.h>

#include "game/enemies/Patrolligpoints.hpp"
#include "game/enemies/vRotateObject.hpp"
#include "tests/kit/navigation/nav_fixture.hpp"

namespace ms::nav_test {
namespace {

// Builds a level with a building at the origin, a Car agent at x = -12 with a Wheel child, and one
// waypoint object per given point. The constructor fills in the patrol's fields before it switches
// the level on. The tests then step simulated frames and compare the agent's position and stop
// flag, the wheel's enabled state and the patrol's current index.
struct Patrol {
    NavLevel l;
    Patrolligpoints* patrol = nullptr;
    vRotateObject* wheel = nullptr;
    NavAgent* agent = nullptr;

    explicit Patrol(std::vector<Vec3> points, bool sequenced) {
        Game& game = l.t.game();
        l.Building(0, 0);
        agent = &l.Agent({-12, 0, 0}, "Car");
        GameObject& car = agent->gameObject();
        GameObject& wheelObject = game.CreateObject("Wheel", &car.transform());
        wheel = &wheelObject.AddComponent<vRotateObject>();
        wheel->rotationSpeed = {360, 0, 0};
        patrol = &car.AddComponent<Patrolligpoints>();
        for (std::size_t i = 0; i < points.size(); ++i) {
            GameObject& point = game.CreateObject("Waypoint" + std::to_string(i), &l.level->transform());
            point.transform().SetPosition(points[i]);
            patrol->waypoints.emplace_back(&point);
        }
        patrol->speed = 6;
        patrol->StoppingDistance = 1;
        patrol->sequenced = sequenced;
        l.SwitchOn();
    }
};

TEST(Patrolligpoints, ASequencedPatrolWalksItsWaypointsAroundTheBuildingAndStopsAtTheLast) {
    // From the start to waypoint 0 and from 1 to 2, straight lines would cut through the building.
    Patrol p({{12, 0, 0}, {0, 0, -12}, {0, 0, 12}}, true);
    // Starts with the index before any frame has run, and the loop appends only changes, so the
    // list is the order of visits without repeats.
    std::vector<int> visited{p.patrol->number};
    Vec3 last = p.agent->transform().position();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        p.l.t.Frames(1);
        const Vec3 at = p.agent->transform().position();
        // Tests the whole segment moved since the previous frame, so a jump through the building
        // between two positions is caught too.
        ASSERT_FALSE(CrossesBox(last, at, {0, 0, 0}, {5, 0, 5})) << "frame " << frame;
        for (const Vec3& corner : p.agent->corners())
            ASSERT_FALSE(std::abs(corner.x) < 5 && std::abs(corner.z) < 5) << "frame " << frame;
        // A corner exactly on the wall line, such as x = 5, passes the strict comparison above;
        // only corners inside the footprint fail.
        if (p.patrol->number != visited.back()) visited.push_back(p.patrol->number);
        last = at;
    }
    // 0, 1, 2, then the index wraps to 0 with the agent stopped at waypoint 2.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_LT(Distance(last, {0, 0, 12}), 1.0f);
    EXPECT_TRUE(p.agent->isStopped);
    EXPECT_FALSE(p.wheel->enabled());
}

TEST(Patrolligpoints, StopHaltsTheAgentForGoodAndAnEmptyListDoesNothing) {
    Patrol p({{12, 0, -12}, {12, 0, 12}}, true);
    p.l.t.Wait(1);
    p.patrol->Stop = true;
    // One frame lets the patrol act on Stop before the halted position is taken as the reference.
    p.l.t.Frames(1);
    const Vec3 at = p.agent->transform().position();
    p.patrol->Stop = false;
    p.l.t.Wait(2);
    // Exact equality: with Stop cleared again, the agent must not have moved at all in two
    // seconds.
    EXPECT_EQ(p.agent->transform().position(), at);

    Patrol empty({}, false);
    empty.l.t.Wait(1);
    EXPECT_FALSE(empty.agent->hasPath());
    EXPECT_EQ(empty.agent->transform().position(), (Vec3{-12, 0, 0}));
}

TEST(Patrolligpoints, ARandomPatrolOnOneWaypointPicksItAgainAndStaysThere) {
    Patrol p({{-12, 0, -8}}, false);
    p.l.t.Wait(2);
    // A random pick from a single waypoint can only be index 0, so the result is the same on every
    // run.
    EXPECT_EQ(p.patrol->number, 0);
    EXPECT_LT(Distance(p.agent->transform().position(), {-12, 0, -8}), 1.0f);
    EXPECT_FALSE(p.agent->isStopped);
    EXPECT_TRUE(p.wheel->enabled());
}

}  // namespace
}  // namespace ms::nav_test
