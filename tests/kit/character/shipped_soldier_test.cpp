// The shipped soldier and its templates, built from content as a mission scene would.
#include <gtest/gtest.h>

#include "engine/content/content.hpp"
#include "kit/character/enemy_ai.hpp"
#include "tests/kit/character/kit_fixture.hpp"

namespace ms::kit_test {
namespace {

// The soldier walks on the navigation mesh of the arena's ground.
constexpr const char* kArena = R"({ "objects": [
  { "name": "Ground", "static": true, "position": [0, -0.5, 0], "scale": [60, 1, 60],
    "components": [ { "class": "BoxCollider" }, { "class": "NavSurface" } ] },
  { "name": "Robot", "tag": "Player", "position": [0, 0, 20], "rotation": [0, 180, 0],
    "components": [
      { "class": "CapsuleCollider", "fields": { "center": [0, 1.1, 0], "radius": 0.6, "height": 2.2 } },
      { "class": "HealthStatus", "fields": { "health": 120 } } ] },
  { "name": "Guard", "prefab": "Enemy_Soldier", "position": [0, 0, 0] }
] })";

TEST(ShippedSoldier, ChasesShootsTheRobotAndLeavesItsWreckEffectAndCoin) {
    TestGame t;
    Game& game = t.game();
    std::string error;
    // A scene that fails to build ends the test here, with the builder's message, before any
    // object is looked up.
    ASSERT_TRUE(BuildSceneFromJson(game, kArena, "arena", error)) << error;

    // Time for the whole chain: the guard starts 20 from the robot, walks 8 to come within 12,
    // fires, and the shot has to arrive.
    t.Wait(5);
    EXPECT_TRUE(t.GetField("Guard", "EnemyAI.noticed").AsBool());
    EXPECT_NEAR(Distance(t.Pos("Guard"), t.Pos("Robot")), 12, 0.1);  // its attack range
    // Only a loss is checked, since the number of hits in five seconds is not fixed here.
    EXPECT_LT(Health(*t.Object("Robot")).health, 120);

    // Taken before the kill, because the wreck, effect and coin are all expected around this spot.
    const Vec3 at = t.Pos("Guard");
    t.Kill("Guard");
    ASSERT_TRUE(game.Find("DeathBody_Soldier"));
    ExpectNear(game.Find("DeathBody_Soldier")->transform().position(), at);
    ExpectNear(game.Find("FX_Death")->transform().position(), {at.x, 2.5f, at.z});
    ExpectNear(game.Find("Coin")->transform().position(), {at.x, 1.3f, at.z});
    t.Wait(2.1);
    EXPECT_EQ(game.Find("FX_Death"), nullptr);
    // Any line left in the log fails the test and is printed, so building, walking, shooting and
    // dying must all stay silent.
    for (const Log::Line& line : game.log().Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace ms::kit_test
