// Damage, death handling and the death effects of the health status.
#include <gtest/gtest.h>

#include "tests/kit/character/kit_fixture.hpp"

namespace ms::kit_test {
namespace {

// Drives a character's health status through damage, healing and death, then looks at the health,
// the dead flag, the spawned objects and the log. Tests of the death effects first equip the
// status with three asset templates, because those are what a death spawns from, and find the
// results by the templates' names. Health starts at 120 unless a test sets it.
constexpr const char* kNoBodyLine = "This Object didn't assign the Death Body";

struct DeathTemplates {
    GameObject* body;
    GameObject* effect;
    GameObject* coin;
};

// Creates the templates under the names the tests count later. The templates themselves do not
// show up in those counts, which is why a test can expect 0 bodies before the death.
DeathTemplates Equip(Game& game, HealthStatus& health) {
    DeathTemplates t{&game.CreateAsset("Body"), &game.CreateAsset("Effect"), &game.CreateAsset("Coin")};
    health.deathBody = t.body;
    health.deathEffect = t.effect;
    health.coinPrefab = t.coin;
    return t;
}

// Compares the whole text, so a line that merely contains the words does not count. An empty log
// gives false.
bool LoggedExactly(Game& game, const std::string& text) {
    for (const Log::Line& line : game.log().Lines())
        if (line.text == text) return true;
    return false;
}

TEST(HealthStatus, UsedUpHealthSpawnsBodyEffectAndCoinOnceAndTheEffectGoesAfterTwoSeconds) {
    TestGame t;
    Game& game = t.game();
    GameObject& soldier = MakeCharacter(game, "Soldier", "Untagged", {3, 0.5f, -4}, 30);
    HealthStatus& health = Health(soldier);
    Equip(game, health);
    t.Frames(1);

    health.Damage(50);
    EXPECT_EQ(health.health, 70);
    EXPECT_FALSE(health.dead());
    EXPECT_EQ(CountNamed(game, "Body"), 0);

    // 70 - 80 would be -10; health stops at 0 and the same call brings the death.
    health.Damage(80);
    EXPECT_EQ(health.health, 0);
    EXPECT_TRUE(health.dead());
    health.Damage(10);  // the dead take no damage and die no second time
    // Damage to the dead is dropped before it becomes a request, unlike a direct Die, which is
    // counted each time.
    EXPECT_EQ(health.deathRequests(), 1);
    ASSERT_EQ(CountNamed(game, "Body"), 1);
    ASSERT_EQ(CountNamed(game, "Effect"), 1);
    ASSERT_EQ(CountNamed(game, "Coin"), 1);

    GameObject* body = game.Find("Body");
    ExpectNear(body->transform().position(), {3, 0.5f, -4});
    EXPECT_NEAR(body->transform().eulerAngles().y, 30, 1e-3);
    // The effect and the coin share the body's x and z but appear higher, at 2.5 and 1.3.
    ExpectNear(game.Find("Effect")->transform().position(), {3, 2.5f, -4});
    ExpectNear(game.Find("Coin")->transform().position(), {3, 1.3f, -4});
    EXPECT_FALSE(LoggedExactly(game, kNoBodyLine));

    // The two waits bracket the two-second life: at 1.9 the effect is still there, at 2.05 it is
    // gone.
    t.Wait(1.9);
    EXPECT_EQ(CountNamed(game, "Effect"), 1);
    t.Wait(0.15);
    EXPECT_EQ(CountNamed(game, "Effect"), 0);
    EXPECT_EQ(CountNamed(game, "Body"), 1);
    EXPECT_EQ(CountNamed(game, "Coin"), 1);
    EXPECT_TRUE(game.Find("Soldier"));  // removing characters is the game's business
}

TEST(HealthStatus, EveryDeathRequestReachesTheGameButEffectsComeOnce) {
    TestGame t;
    Game& game = t.game();
    GameObject& soldier = MakeCharacter(game, "Soldier", "Enemy", {0, 0, 0});
    HealthStatus& health = Health(soldier);
    Equip(game, health);
    t.Frames(1);

    // The game's hook marks an enemy as counted; clearing the mark shows whether it ran again.
    t.Kill("Soldier");  // the scenario step, through the registered Die
    EXPECT_TRUE(health.death_check);
    // Without this reset the mark from the first death would still be set and prove nothing about
    // the second.
    health.death_check = false;
    health.Die();
    EXPECT_TRUE(health.death_check);
    EXPECT_EQ(health.deathRequests(), 2);
    EXPECT_EQ(CountNamed(game, "Body"), 1);
    EXPECT_EQ(CountNamed(game, "Effect"), 1);
    EXPECT_EQ(CountNamed(game, "Coin"), 1);
    EXPECT_TRUE(t.GetField("Soldier", "HealthStatus.dead").AsBool());
}

TEST(HealthStatus, WithoutDeathBodyItWritesTheLogLineAndStillSpawnsTheRest) {
    TestGame t;
    Game& game = t.game();
    GameObject& soldier = MakeCharacter(game, "Soldier", "Untagged", {1, 0, 1});
    Equip(game, Health(soldier));
    // Must follow Equip, which would otherwise fill the body in again.
    Health(soldier).deathBody = nullptr;
    t.Frames(1);

    Health(soldier).Damage(500);
    EXPECT_TRUE(LoggedExactly(game, kNoBodyLine));
    EXPECT_EQ(CountNamed(game, "Effect"), 1);
    EXPECT_EQ(CountNamed(game, "Coin"), 1);
}

TEST(HealthStatus, HealingAndSettingHealth) {
    struct Case {
        const char* what;
        int start;
        bool killFirst;
        int heal;
        int set;  // 0: not set
        int expectedHealth;
        bool expectedDead;
    };
    const Case cases[] = {
        {"heal stops at full", 100, false, 50, 0, 120, false},
        {"heal adds", 40, false, 30, 0, 70, false},
        {"the dead are not healed", 40, true, 30, 0, 0, true},
        {"a pickup sets full health", 40, false, 0, 120, 120, false},
        {"setting health revives", 40, true, 0, 120, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        HealthStatus& health = Health(MakeCharacter(game, "Robot", "Untagged", {}));
        // Set directly to give each case its start: 100 + 50 is cut to 120, while 40 + 30 stays
        // 70.
        health.health = c.start;
        // Die takes health to 0 whatever was left, so the dead case that is not healed ends at 0,
        // not 40.
        if (c.killFirst) health.Die();
        if (c.heal) health.Heal(c.heal);
        if (c.set) health.SetHealth(c.set);
        EXPECT_EQ(health.health, c.expectedHealth);
        EXPECT_EQ(health.dead(), c.expectedDead);
    }
}

}  // namespace
}  // namespace ms::kit_test
