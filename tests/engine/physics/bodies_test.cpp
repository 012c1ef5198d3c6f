// Rigid bodies: gravity, write-back to the transform, kinematic bodies,
// forces, and bodies made of several colliders.
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ms::physics_test {
namespace {

// With the top at 0, a unit box rests on it with its centre at y = 0.5, the height the tests below
// expect.
GameObject& Floor(Game& game) {
    auto& floor = Place(game, "Floor", {0, -0.5f, 0});  // top at y = 0
    floor.isStatic = true;
    AddBox(floor, {40, 1, 40});
    return floor;
}

TEST(PhysicsBodies, ADynamicBodyFallsLandsAndIsWrittenBack) {
    Game game;
    Floor(game);
    auto& crate = Place(game, "Crate", {0, 10, 0});
    AddBox(crate);
    auto& body = crate.AddComponent<Rigidbody>();
    auto& balloon = Place(game, "Balloon", {5, 10, 0});
    AddBox(balloon);
    balloon.AddComponent<Rigidbody>().useGravity = false;

    Steps(game, 50);  // one second
    // The formula gives 10 - 4.905 = 5.095. Moving in steps of 0.02 s can stray from it by about
    // 0.1, hence the wide tolerance; the speed adds up evenly over the steps and gets a tight one.
    EXPECT_NEAR(crate.transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(body.velocity().y, -9.81f, 0.01f);
    // Compared exactly: with no gravity and no contact, writing back must not disturb the position
    // at all.
    EXPECT_EQ(balloon.transform().position(), (Vec3{5, 10, 0}));

    // Four seconds in all. The fall of 9.5 takes about 1.4 s, which leaves the crate time to come
    // to rest.
    Steps(game, 150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body.velocity().Length(), 0, 0.05f);

    // Moving the transform by hand teleports the body; it falls from there.
    crate.transform().SetPosition({3, 5, 0});
    Steps(game);
    EXPECT_NEAR(crate.transform().position().x, 3, 1e-4f);
    EXPECT_LT(crate.transform().position().y, 5);
    EXPECT_GT(crate.transform().position().y, 4.9f);
}

TEST(PhysicsBodies, ASleepingBodyWakesWhenItsSupportMovesOrGoes) {
    Game game;
    auto& floor = Floor(game);
    // Changed before the first step, so the floor enters the simulation as something that can
    // move.
    floor.isStatic = false;  // a lift
    auto& crate = Place(game, "Crate", {0, 0.5f, 0});
    AddBox(crate);
    auto& body = crate.AddComponent<Rigidbody>();
    Steps(game, 200);
    // An assertion that stops the test: the checks that follow say nothing about waking unless the
    // body is asleep.
    ASSERT_TRUE(body.IsSleeping());

    floor.transform().localPosition.y += 0.2f;
    Steps(game, 30);
    // The crate rides up with its support: 0.5 + 0.2 = 0.7.
    EXPECT_NEAR(crate.transform().position().y, 0.7f, 0.01f);

    Steps(game, 200);
    ASSERT_TRUE(body.IsSleeping());
    floor.SetActive(false);
    Steps(game, 10);
    // Ten steps are 0.2 s, a fall of about 0.2 from 0.7. That ends only just under 0.5, so fewer
    // steps would not pass.
    EXPECT_LT(crate.transform().position().y, 0.5f);
}

TEST(PhysicsBodies, AKinematicBodyFollowsItsTransformAndPushes) {
    Game game;
    Floor(game);
    auto& crate = Place(game, "Crate", {0, 0.5f, 0});
    AddBox(crate);
    crate.AddComponent<Rigidbody>();
    auto& pusher = Place(game, "Pusher", {-2, 0.5f, 0});
    AddBox(pusher);
    pusher.AddComponent<Rigidbody>().isKinematic = true;
    Steps(game, 10);

    // Fifty moves of 0.04 take the pusher from x = -2 to 0. Its front face ends at 0.5, so the
    // crate's centre must be near 1 or beyond.
    for (int i = 0; i < 50; ++i) {
        pusher.transform().localPosition.x += 0.04f;  // 2 m/s
        Steps(game);
    }
    EXPECT_FLOAT_EQ(pusher.transform().position().y, 0.5f);  // no gravity, no push-back
    EXPECT_GT(crate.transform().position().x, 0.9f);  // shoved ahead of the pusher
    // At x = -0.2 a ray straight down meets the pusher, which now spans -0.5 to 0.5. This shows
    // that its collider followed the transform.
    auto hit = game.physics().Raycast({-0.2f, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &pusher);
}

// Force and Acceleration are spread over the 0.02 s step, while Impulse and VelocityChange act at
// once; Force and Impulse are also divided by the mass. Two units on mass 2 thus give 0.02, 0.04,
// 1 and 2.
TEST(PhysicsBodies, ForceModes) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, for 2 units on a body of mass 2
    } cases[] = {
        {ForceMode::Force, 2.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 2.0f * 0.02f},
        {ForceMode::Impulse, 2.0f / 2},
        {ForceMode::VelocityChange, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Game game;
        auto& o = Place(game, "Probe", {});
        AddBox(o);
        auto& body = o.AddComponent<Rigidbody>();
        body.mass = 2;
        body.useGravity = false;
        Steps(game);
        body.AddForce({2, 0, 0}, c.mode);
        Steps(game);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f);
        Steps(game);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f);  // a force lasts one step
    }
}

TEST(PhysicsBodies, ABodyIsMadeOfTheCollidersOnItsObject) {
    Game game;
    Floor(game);
    auto& robot = Place(game, "Robot", {0, 5, 0});
    auto& torso = AddBox(robot);
    auto& legs = AddBox(robot, {0.5f, 1, 0.5f});
    // The legs span 1.5 to 0.5 below the object's centre and meet the torso's underside at 0.5
    // below.
    legs.center = {0, -1, 0};
    // The sensor encloses torso and legs. As a trigger it still belongs to the body, but the
    // default ray casts below must pass through it to the solid parts.
    auto& sensor = AddBox(robot, {3, 3, 3}, true);
    auto& body = robot.AddComponent<Rigidbody>();
    // Keeps the narrow figure upright, so the heights below stay valid.
    body.freezeRotation = true;
    Steps(game, 150);

    // It stands on its legs: their bottom is 1.5 below the object.
    EXPECT_NEAR(robot.transform().position().y, 1.5f, 0.03f);
    EXPECT_EQ(torso.attachedRigidbody(), &body);
    EXPECT_EQ(sensor.attachedRigidbody(), &body);
    // Standing at 1.5, the robot has its legs at y 0 to 1 and its torso at 1 to 2, so rays at 0.3
    // and 1.5 tell the two colliders apart.
    auto hitLegs = game.physics().Raycast({-5, 0.3f, 0}, {1, 0, 0});
    ASSERT_TRUE(hitLegs);
    EXPECT_EQ(hitLegs->collider, &legs);
    auto hitTorso = game.physics().Raycast({-5, 1.5f, 0}, {1, 0, 0});
    ASSERT_TRUE(hitTorso);
    EXPECT_EQ(hitTorso->collider, &torso);

    // Without the body the colliders stay where they are, each on its own.
    body.SetEnabled(false);
    // The link is gone at once, before another step runs.
    EXPECT_EQ(torso.attachedRigidbody(), nullptr);
    Steps(game, 10);
    EXPECT_NEAR(robot.transform().position().y, 1.5f, 0.03f);
    EXPECT_EQ(game.physics().Raycast({-5, 0.3f, 0}, {1, 0, 0})->collider, &legs);
}

}  // namespace
}  // namespace ms::physics_test
