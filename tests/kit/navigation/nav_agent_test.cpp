// The navigation agent: walking a path at its speed to its stopping distance,
// halting on Stop, and standing with one logged line on bad input.
#include <gtest/gtest.h>

#include "tests/kit/navigation/nav_fixture.hpp"

namespace ms::nav_test {
namespace {

// Sends agents across small levels and checks the path they walk, where they stop and what they
// log. Each test lays out ground, buildings and agent first, then switches the level on, and only
// then gives a destination. This count takes lines naming either the agent or the surface, so one
// fault reported by both would count as two.
int NavLines(Game& game) {
    int n = 0;
    for (const Log::Line& line : game.log().Lines())
        if (line.text.find("NavAgent") != std::string::npos || line.text.find("NavSurface") != std::string::npos) ++n;
    return n;
}

TEST(NavAgent, WalksAroundTheBuildingAtItsSpeedAndStopsAtItsStoppingDistance) {
    NavLevel l;
    l.Building(0, 0);
    NavAgent& agent = l.Agent({-15, 0, 0});
    l.SwitchOn();
    agent.speed = 4;
    agent.stoppingDistance = 1;
    ASSERT_TRUE(agent.SetDestination({15, 0, 0}));
    // Read before the first frame, while it is still the whole path; the speed check below
    // subtracts from it.
    const float pathLength = agent.remainingDistance();
    EXPECT_GT(pathLength, 30.5f);  // longer than the straight line through the building
    Vec3 last = agent.transform().position();
    // Twelve seconds at 60 frames each, enough for 48 at speed 4, so the agent has time to arrive
    // and then stand.
    for (int i = 0; i < 60 * 12; ++i) {
        l.t.Frames(1);
        const Vec3 at = agent.transform().position();
        // Tests the stretch walked in this frame, not just its end, so cutting a corner between
        // two frames is caught as well.
        ASSERT_FALSE(CrossesBox(last, at, {0, 0, 0}, {5, 0, 5})) << "frame " << i;
        // Frame 59 ends the first second, in which speed 4 must have used up 4 of the path.
        if (i == 59) EXPECT_NEAR(pathLength - agent.remainingDistance(), 4, 0.1);
        last = at;
    }
    EXPECT_TRUE(agent.arrived());
    EXPECT_NEAR(Distance(last, {15, 0, 0}), 1, 0.1);
    EXPECT_EQ(NavLines(l.t.game()), 0);
}

TEST(NavAgent, StaysStoppedWhateverDestinationItIsGivenUntilResumed) {
    NavLevel l;
    NavAgent& agent = l.Agent({0, 0, 0});
    l.SwitchOn();
    agent.SetDestination({10, 0, 0});
    l.t.Wait(0.5);
    agent.Stop();
    const Vec3 at = agent.transform().position();
    // Opposite to the first destination, so the direction after Resume shows which of the two was
    // kept: the one given while stopped.
    agent.SetDestination({-10, 0, 0});
    l.t.Wait(1);
    EXPECT_EQ(agent.transform().position(), at);
    agent.Resume();
    l.t.Wait(1);
    EXPECT_LT(agent.transform().position().x, at.x - 1);
}

TEST(NavAgent, BadInputLogsOneLineAndLeavesTheAgentStanding) {
    struct Case {
        const char* name;
        bool steepGround;  // the ground gives no mesh (and there is no building)
        float cellSize;
        Vec3 agentAt;
        Vec3 destination;
        const char* line;
    };
    const Case cases[] = {
        {"no mesh", true, 0.5f, {0, 0, 0}, {10, 0, 0}, "its ground gives no navigation mesh"},
        {"no cells", false, 0, {0, 0, 0}, {10, 0, 0}, "out of range"},
        {"agent off the mesh", false, 0.5f, {0, 8, 0}, {10, 0, 0}, "it is off the navigation mesh"},
        {"agent outside the level", false, 0.5f, {0, 0, 400}, {10, 0, 0}, "there is no navigation mesh"},
        {"destination on a roof", false, 0.5f, {-20, 0, 0}, {20, 20, 20}, "the destination cannot be reached"},
        {"destination in the air", false, 0.5f, {-20, 0, 0}, {0, 30, -30},
         "the destination is off the navigation mesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavLevel l;
        if (c.steepGround) {
            // Tipped by 90 degrees the ground stands like a wall, too steep to walk on.
            l.ground->transform().SetRotation(Quat::Euler(90, 0, 0));
        } else {
            l.Building(20, 20);
        }
        // Set before the level is switched on, like the ground's tilt and the building.
        l.surface().cellSize = c.cellSize;
        NavAgent& agent = l.Agent(c.agentAt);
        l.SwitchOn();
        // Asks three times with time in between: each call must fail, but the complaint may be
        // logged only once.
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(agent.SetDestination(c.destination));
            l.t.Wait(0.5);
        }
        // Compared exactly, without tolerance: a refused agent must not move at all.
        EXPECT_EQ(agent.transform().position(), c.agentAt);
        EXPECT_FALSE(agent.hasPath());
        EXPECT_EQ(NavLines(l.t.game()), 1);
        EXPECT_TRUE(l.t.Logged(c.line));
    }
}

}  // namespace
}  // namespace ms::nav_test
