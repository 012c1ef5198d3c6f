// The shipped levels on their navigation meshes: every level builds one, and
// its enemies, patrols and traffic stand on it with a way to the player's
// start point; its patrols' waypoints can be reached.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/harness.hpp"
#include "game/enemies/Patrolligpoints.hpp"
#include "kit/navigation/nav_agent.hpp"
#include "kit/navigation/nav_surface.hpp"

namespace ms {
namespace {

TEST(ShippedLevels, EveryAgentOfEveryLevelStandsOnItsMeshWithAWayToTheStartAndToItsWaypoints) {
    TestGame t;
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        t.SetKey("CurrentLevel", level);
        t.Scene("Main_Scene");
        GameObject* root = t.Object("/Levels/Level" + std::to_string(level));
        ASSERT_TRUE(root);
        auto* surface = root->GetComponent<NavSurface>();
        ASSERT_TRUE(surface && surface->HasMesh());
        const Vec3 start = t.Pos("/Levels/Level" + std::to_string(level) + "/StartPoint");
        std::vector<Vec3> corners;
        int agents = 0;
        for (NavAgent* agent : root->GetComponentsInChildren<NavAgent>()) {
            SCOPED_TRACE(agent->gameObject().Path());
            ++agents;
            const Vec3 at = agent->transform().position();
            EXPECT_TRUE(agent->onNavMesh());
            EXPECT_EQ(surface->mesh().FindPath(at, start, corners), NavPathStatus::Ok);
            if (auto* patrol = agent->GetComponent<Patrolligpoints>())
                for (const Ref<GameObject>& point : patrol->waypoints) {
                    ASSERT_TRUE(point);
                    EXPECT_EQ(surface->mesh().FindPath(at, point->transform().position(), corners),
                              NavPathStatus::Ok);
                }
        }
        EXPECT_GT(agents, 0);
        EXPECT_FALSE(t.Logged("NavAgent"));
        EXPECT_FALSE(t.Logged("NavSurface"));
    }
}

}  // namespace
}  // namespace ms
