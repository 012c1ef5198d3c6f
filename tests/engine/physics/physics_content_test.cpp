// Colliders and bodies as scene files configure them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/content.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace ms::physics_test {
namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "Zone", "components": [
    {"class": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 1, 1], "center": [2, 0, 0]}}]},
  {"name": "Ball", "position": [3, 0, 0], "components": [
    {"class": "SphereCollider", "fields": {"radius": 0.25}},
    {"class": "Rigidbody", "fields": {"mass": 3, "useGravity": false, "isKinematic": false, "drag": 0}}]},
  {"name": "Pillar", "static": true, "position": [0, 0, 10], "components": [
    {"class": "CapsuleCollider", "fields": {"radius": 1, "height": 4}}]}
]})";

TEST(PhysicsContent, SceneFilesConfigureCollidersAndBodies) {
    Game game;
    std::string error;
    ASSERT_TRUE(BuildSceneFromJson(game, kScene, "physics.json", error)) << error;
    Journal j;
    game.Find("Zone")->AddComponent<TriggerLog>(&j);
    Steps(game);
    EXPECT_EQ(j, (Journal{"Zone.Enter(Ball)"}));  // the zone reaches x 0..4

    auto& physics = game.physics();
    EXPECT_NEAR(physics.Raycast({3, 5, 0}, {0, -1, 0})->distance, 4.75f, 1e-3f);
    // Ray casts on round shapes are good to a few millimetres.
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 9, 0.01f);
    // Height is end to end: the rounded top spans y 1..2.
    EXPECT_NEAR(physics.Raycast({0, 1.5f, 0}, {0, 0, 1})->distance, 10 - std::sqrt(0.75f), 0.01f);
    EXPECT_FALSE(physics.Raycast({0, 2.1f, 0}, {0, 0, 1}));

    auto& ball = *game.Find("Ball")->GetComponent<Rigidbody>();
    ball.AddForce({3, 0, 0}, ForceMode::Impulse);
    Steps(game, 10);
    EXPECT_NEAR(ball.velocity().x, 1, 1e-4f);                     // mass 3
    EXPECT_FLOAT_EQ(ball.transform().position().y, 0);            // no gravity
}

}  // namespace
}  // namespace ms::physics_test
