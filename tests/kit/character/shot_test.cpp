// Shots: which side they hurt, hitting once, not tunnelling, explosions, and
// the attack trigger's slots and cool-downs.
#include <gtest/gtest.h>

#include "tests/kit/character/kit_fixture.hpp"

namespace ms::kit_test {
namespace {

// Fires shots between tagged characters and reads the damage from their health, which starts at
// 120. A shot template is armed on the shooter, Fire makes a copy that carries the shooter's tag
// as its side, and waiting lets it fly. The explosion test launches a copy by hand instead, and
// the last test looks at the trigger's slots and cool-downs rather than at hits.
TEST(Shot, HurtsOnlyCharactersOfTheOtherSide) {
    struct Case {
        const char* shooterTag;
        const char* targetTag;
        float speed;
        int expectedHealth;
    };
    // A hit costs 25, so 120 becomes 95. At 600 the shot starts 1 ahead and would stand at 11,
    // then 21, on either side of the target at 12, so checking only where it stands each frame
    // would miss.
    const Case cases[] = {
        {"Player", "Enemy", 30, 95},  {"Player", "Player", 30, 120}, {"Enemy", "Player", 30, 95},
        {"Enemy", "Enemy", 30, 120},  {"Player", "Enemy", 600, 95},  // 10 m per frame: no tunnelling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shooterTag) + " shoots " + c.targetTag + " at " + std::to_string(c.speed));
        TestGame t;
        Game& game = t.game();
        GameObject& shooter = MakeCharacter(game, "Shooter", c.shooterTag, {0, 0, 0});
        GameObject& target = MakeCharacter(game, "Target", c.targetTag, {0, 0, 12});
        AttackTrigger& attack = Arm(shooter, MakeShotTemplate(game, 25, c.speed));
        t.Frames(1);
        ASSERT_NE(attack.Fire(0), nullptr);
        EXPECT_EQ(game.Find("Shot")->GetComponent<ShotHitStatus>()->side, c.shooterTag);
        t.Wait(1);
        EXPECT_EQ(Health(target).health, c.expectedHealth);
        EXPECT_EQ(Health(shooter).health, 120);
    }
}

TEST(Shot, PassesThroughAlliesHitsTheEnemyOnceAndLeavesItsEffectThere) {
    TestGame t;
    Game& game = t.game();
    GameObject& robot = MakeCharacter(game, "Robot", "Player", {0, 0, 0});
    GameObject& ally = MakeCharacter(game, "Ally", "Player", {0, 0, 5});
    GameObject& enemy = MakeCharacter(game, "Enemy", "Enemy", {0, 0, 10});
    GameObject& shot = MakeShotTemplate(game, 25, 40);
    // Set on the template before firing, so that the fired copy has it too.
    shot.GetComponent<ShotHitStatus>()->hitEffect = &game.CreateAsset("Spark");
    AttackTrigger& attack = Arm(robot, shot);
    t.Frames(1);

    attack.Fire(0);
    t.Wait(1);
    EXPECT_EQ(Health(ally).health, 120);
    EXPECT_EQ(Health(enemy).health, 95);
    // The template's lifetime is 2 seconds and only 1 has passed, so it is the hit that removed
    // the shot.
    EXPECT_EQ(CountNamed(game, "Shot"), 0);
    ASSERT_EQ(CountNamed(game, "Spark"), 1);
    const Vec3 spark = game.Find("Spark")->transform().position();
    EXPECT_NEAR(spark.z, 9.6f, 0.25f);  // the front of the enemy's capsule
    EXPECT_NEAR(spark.y, 1.5f, 1e-3f);  // fired from the default muzzle height
}

TEST(Shot, ExplosionHurtsTheOtherSideWithinItsRadiusOnly) {
    TestGame t;
    Game& game = t.game();
    GameObject& robot = MakeCharacter(game, "Robot", "Player", {0, 0, -20});
    GameObject& near = MakeCharacter(game, "Near", "Enemy", {2, 0, 0});
    GameObject& far = MakeCharacter(game, "Far", "Enemy", {6, 0, 0});
    GameObject& friendly = MakeCharacter(game, "Friend", "Player", {-1, 0, 0});
    // Speed 0 keeps the shot where it is placed, so the distances to the blast stay as laid out.
    GameObject& templ = MakeShotTemplate(game, 25, 0);
    auto& blast = *templ.GetComponent<ShotHitStatus>();
    blast.explosion = true;
    blast.explosionRadius = 4;
    blast.explosionDamage = 30;
    t.Frames(1);

    GameObject& shot = game.Instantiate(templ, {0, 1, 0}, Quat::Identity());
    // Launch gives the copy its side; the friend at distance 1 is well inside the radius of 4 and
    // is spared only for its tag.
    shot.GetComponent<ShotHitStatus>()->Launch(robot);
    t.Call("Shot", "ShotHitStatus.Explode");
    // The blast takes explosionDamage alone, 120 - 30 = 90; the 25 of a direct hit is not added.
    EXPECT_EQ(Health(near).health, 90);
    EXPECT_EQ(Health(far).health, 120);
    EXPECT_EQ(Health(friendly).health, 120);
    EXPECT_EQ(Health(robot).health, 120);
    // The shot is looked for only after a frame has passed since the explosion.
    t.Frames(1);
    EXPECT_EQ(CountNamed(game, "Shot"), 0);
}

TEST(AttackTrigger, EmptySlotsDoNothingAndEachSlotKeepsItsCooldown) {
    TestGame t;
    Game& game = t.game();
    GameObject& robot = MakeCharacter(game, "Robot", "Player", {0, 0, 0}, 90);
    AttackTrigger& attack = Arm(robot, MakeShotTemplate(game, 10, 0));
    // Arm leaves a list of one, so it has to grow before slot 6 can be assigned; the slots between
    // stay empty.
    attack.skills.resize(AttackTrigger::kMinimumSlots);
    attack.skills[6] = &MakeShotTemplate(game, 10, 0, "Missile");
    // Only slot 0 has an entry. Slot 6 lies past the end of this list and must still fire.
    attack.cooldowns = {1.0f};
    t.Frames(1);

    // -1 is below the list and 4 is an empty slot; both give null instead of failing.
    for (int slot : {-1, 4, 7, 12}) EXPECT_EQ(attack.Fire(slot), nullptr) << "slot " << slot;
    GameObject* first = attack.Fire(0);
    ASSERT_NE(first, nullptr);
    ExpectNear(first->transform().position(), {1, 1.5f, 0});  // 1 m ahead of a robot facing +X
    ExpectNear(first->transform().forward(), {1, 0, 0});
    EXPECT_EQ(attack.Fire(0), nullptr);  // cooling down
    EXPECT_NE(attack.Fire(6), nullptr);  // another slot is not
    t.Wait(1.05);
    EXPECT_NE(attack.Fire(0), nullptr);
    // The first shot, the missile and the shot after the wait; refused calls are not counted.
    EXPECT_EQ(attack.shotsFired(), 3);
}

}  // namespace
}  // namespace ms::kit_test
