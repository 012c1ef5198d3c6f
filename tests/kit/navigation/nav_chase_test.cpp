// An enemy of the character kit with a navigation agent reaches the player
// around a building instead of walking into it.
#include <gtest/gtest.h>

#include "kit/character/attack_trigger.hpp"
#include "kit/character/enemy_ai.hpp"
#include "kit/character/health_status.hpp"
#include "tests/kit/navigation/nav_fixture.hpp"

namespace ms::nav_test {
namespace {

TEST(NavChase, AnEnemyWalksAroundTheBuildingToItsAttackRangeOfThePlayer) {
    NavLevel l;
    Game& game = l.t.game();
    l.Building(0, 0, {16, 20, 6});
    NavAgent& agent = l.Agent({0, 0, -10}, "Soldier");
    GameObject& soldier = agent.gameObject();
    soldier.AddComponent<HealthStatus>();
    soldier.AddComponent<AttackTrigger>();
    auto& ai = soldier.AddComponent<EnemyAI>();
    ai.noticeRange = 30;
    ai.attackRange = 6;
    ai.moveSpeed = 4;
    GameObject& player = game.CreateObject("Robot");
    player.SetTag("Player");
    player.transform().SetPosition({0, 0, 10});
    l.SwitchOn();

    Vec3 last = soldier.transform().position();
    for (int frame = 0; frame < 60 * 10; ++frame) {
        l.t.Frames(1);
        const Vec3 at = soldier.transform().position();
        ASSERT_FALSE(CrossesBox(last, at, {0, 0, 0}, {8, 0, 3})) << "frame " << frame;
        last = at;
    }
    EXPECT_EQ(ai.state(), "attack");
    EXPECT_LE(Distance(last, player.transform().position()), 6.1f);
    EXPECT_GT(last.z, 0);  // on the player's side of the building
}

}  // namespace
}  // namespace ms::nav_test
