// The enemy AI: noticing, chasing, turning, firing on its cool-down, stopping when dead.
#include <gtest/gtest.h>

#include "kit/character/enemy_ai.hpp"
#include "tests/kit/character/kit_fixture.hpp"

namespace ms::kit_test {
namespace {

struct Encounter {
    TestGame t;
    GameObject* enemy = nullptr;
    GameObject* player = nullptr;
    EnemyAI* ai = nullptr;
    AttackTrigger* attack = nullptr;

    // The enemy stands at the origin facing +Z; the player at `playerAt`.
    explicit Encounter(Vec3 playerAt) {
        Game& game = t.game();
        enemy = &MakeCharacter(game, "Soldier", "Untagged", {0, 0, 0});
        player = &game.CreateObject("Robot");
        player->SetTag("Player");
        player->transform().SetPosition(playerAt);
        // A shot that never reaches anyone: the test counts shots, not damage.
        GameObject& shot = game.CreateAsset("Bullet");
        shot.AddComponent<ShotHitStatus>().lifetime = 0.05f;
        attack = &Arm(*enemy, shot);
        ai = &enemy->AddComponent<EnemyAI>();
        ai->noticeRange = 20;
        ai->attackRange = 8;
        ai->moveSpeed = 3;
        ai->turnSpeed = 180;
        ai->fireCooldown = 1;
    }
};

TEST(EnemyAI, NoticesThePlayerWithinRangeOnlyAndWalksUpToAttackRange) {
    struct Case {
        float distance;
        bool noticed;
        const char* state;
        float distanceAfterOneSecond;
    };
    const Case cases[] = {
        {15, true, "walk", 12},  // 3 m closer
        {9, true, "attack", 8},  // stops at attack range
        {30, false, "idle", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Encounter e({0, 0, c.distance});
        e.t.Wait(1);
        EXPECT_EQ(e.ai->noticed(), c.noticed);
        EXPECT_EQ(e.ai->state(), c.state);
        EXPECT_NEAR(Distance(e.enemy->transform().position(), e.player->transform().position()),
                    c.distanceAfterOneSecond, 0.06f);
    }
}

TEST(EnemyAI, TurnsTowardThePlayerBeforeFiringThenFiresOnItsCooldown) {
    Encounter e({5, 0, 0});  // in range, 90 degrees to its right
    e.t.Wait(0.2);           // 36 degrees turned: still too far off to shoot
    EXPECT_EQ(e.attack->shotsFired(), 0);
    e.t.Wait(0.8);
    EXPECT_NEAR(e.enemy->transform().eulerAngles().y, 90, 0.5);
    EXPECT_EQ(e.attack->shotsFired(), 1);
    e.t.Wait(3);  // one more shot each second
    EXPECT_EQ(e.attack->shotsFired(), 4);
}

TEST(EnemyAI, StopsWhenDead) {
    Encounter e({0, 0, 15});
    e.t.Wait(0.5);
    Health(*e.enemy).Die();
    const Vec3 at = e.enemy->transform().position();
    e.t.Wait(3);
    ExpectNear(e.enemy->transform().position(), at);
    EXPECT_EQ(e.attack->shotsFired(), 0);
    EXPECT_EQ(e.ai->state(), "idle");
}

}  // namespace
}  // namespace ms::kit_test
