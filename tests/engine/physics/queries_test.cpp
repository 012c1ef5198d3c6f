// Ray casts and sphere overlaps.
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/rigidbody.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace ms::physics_test {
namespace {

// The near faces lie half a depth before the centres: the trigger at 1.75, the crate at 3.5 and
// the wall at 5.5. The expected distances in the tests below come from these numbers, so moving an
// object here changes them all.
class PhysicsQueries : public ::testing::Test {
protected:
    void SetUp() override {
        // Along +Z from the origin: a trigger at 2, a crate at 4, a wall at 6.
        AddBox(Place(game, "Zone", {0, 0, 2}), {2, 2, 0.5f}, true);
        // The collider belongs to its object; the fixture keeps only a pointer, through which a
        // test can switch the collider or its object off.
        crate = &AddBox(Place(game, "Crate", {0, 0, 4}));
        AddBox(Place(game, "Wall", {0, 0, 6}), {10, 10, 1});
        Steps(game);
    }
    Game game;
    BoxCollider* crate = nullptr;
};

TEST_F(PhysicsQueries, RaycastFindsTheNearestCollider) {
    // A ray that starts inside a collider does not hit that collider: from z = 4, within the
    // crate, the first hit is the wall at 5.5 - 4 = 1.5. Beside the crate, x = 2 lies outside its
    // half width of 0.5 but well within the wall's 5.
    struct Case {
        const char* what;
        Vec3 origin, direction;
        float maxDistance;
        bool hitTriggers;
        const char* expected;  // nullptr: no hit
        float distance;
    } cases[] = {
        {"passes the trigger", {0, 0, 0}, {0, 0, 1}, 100, false, "Crate", 3.5f},
        {"stops at the trigger when asked", {0, 0, 0}, {0, 0, 1}, 100, true, "Zone", 1.75f},
        {"an unnormalised direction", {0, 0, 0}, {0, 0, 7}, 100, false, "Crate", 3.5f},
        {"no range limit", {0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), false, "Crate", 3.5f},
        {"too short", {0, 0, 0}, {0, 0, 1}, 3, false, nullptr, 0},
        {"from inside the crate", {0, 0, 4}, {0, 0, 1}, 100, false, "Wall", 1.5f},
        {"beside the crate", {2, 0, 0}, {0, 0, 1}, 100, false, "Wall", 5.5f},
        {"away from everything", {0, 0, 0}, {0, 0, -1}, 100, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = game.physics().Raycast(c.origin, c.direction, c.maxDistance, c.hitTriggers);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject->name, c.expected);
        // Each object here has a single collider, so the first one found on it must be the one
        // hit.
        EXPECT_EQ(hit->collider, hit->gameObject->GetComponent<Collider>());
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // Distances are in world units whatever the length of the direction: {0, 0, 7} still gives
        // 3.5, not 0.5. The direction is therefore normalised before it is scaled.
        Vec3 expectedPoint = c.origin + c.direction.Normalized() * c.distance;
        EXPECT_NEAR(Distance(hit->point, expectedPoint), 0, 1e-3f);
        // Every row that hits travels along +Z and meets a face turned towards -Z. A row with
        // another direction would need a normal of its own.
        EXPECT_NEAR(Distance(hit->normal, {0, 0, -1}), 0, 1e-3f);
    }
}

// Turned boxes, spheres and a body of several colliders, each met exactly
// where its surface lies, with the surface's normal and its own collider.
TEST(PhysicsRayShapes, MeetEachShapeOnItsSurface) {
    Game game;
    // A box 4 long in x turned a quarter about y: 4 long in z, 1 wide in x.
    GameObject& beam = Place(game, "Beam", {0, 0, 5});
    // After the turn the beam spans z 3 to 7 and x -0.5 to 0.5. Unturned it would be met at 4.5
    // from the front and 3 from the side, so the expected 3 and 4.5 show that the rotation counts.
    beam.transform().SetEulerAngles({0, 90, 0});
    AddBox(beam, {4, 2, 1});
    GameObject& ball = Place(game, "Ball", {10, 0, 5});
    ball.AddComponent<SphereCollider>().radius = 1;
    // A body of two boxes: the ray along x at z = 20 meets the far child first.
    GameObject& cart = Place(game, "Cart", {0, 0, 20});
    // The cart has a body but no collider of its own; its shape comes from the two children alone.
    cart.AddComponent<Rigidbody>().isKinematic = true;
    // The child is placed in world space before it gets its parent and must stay there: the rays
    // below expect Front at x = 3, z = 20, not shifted by the cart's own position.
    AddBox(Place(game, "Front", {3, 0, 20}), {1, 1, 1}).transform().SetParent(&cart.transform());
    AddBox(Place(game, "Back", {6, 0, 20}), {1, 1, 1}).transform().SetParent(&cart.transform());
    Steps(game);

    // For the sphere, a ray 0.6 off the centre meets the surface sqrt(1 - 0.36) = 0.8 before the
    // centre, at 5 - 0.8 = 4.2, and the normal there is (0.6, 0, -0.8). Against the cart, opposite
    // rays must each report the child they reach first.
    struct Case {
        const char* what;
        Vec3 origin, direction;
        const char* expected;
        float distance;
        Vec3 normal;
    } cases[] = {
        {"the turned box's near end", {0, 0, 0}, {0, 0, 1}, "Beam", 3.0f, {0, 0, -1}},
        {"the turned box's side", {-5, 0, 5}, {1, 0, 0}, "Beam", 4.5f, {-1, 0, 0}},
        {"past the turned box's side", {2.5f, 0, 0}, {0, 0, 1}, nullptr, 0, {}},
        {"a sphere off its centre", {10.6f, 0, 0}, {0, 0, 1}, "Ball", 4.2f, {0.6f, 0, -0.8f}},
        {"from inside the sphere", {10, 0, 5}, {0, 0, 1}, nullptr, 0, {}},
        {"a body's nearer collider", {0, 0, 20}, {1, 0, 0}, "Front", 2.5f, {-1, 0, 0}},
        {"a body's farther collider", {9, 0, 20}, {-1, 0, 0}, "Back", 2.5f, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = game.physics().Raycast(c.origin, c.direction, 8);
        if (!c.expected) {
            // The message is evaluated only when the check fails, and then the hit holds a value
            // to read the name from.
            EXPECT_FALSE(hit) << hit->gameObject->name;
            continue;
        }
        ASSERT_TRUE(hit);
        // The object reported is the child that carries the collider, not the cart that carries
        // the body.
        EXPECT_EQ(hit->gameObject->name, c.expected);
        EXPECT_EQ(hit->collider, hit->gameObject->GetComponent<Collider>());
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(Distance(hit->normal, c.normal), 0, 1e-3f);
    }
}

TEST_F(PhysicsQueries, CollidersThatAreOutAreNotHit) {
    // No step runs between these changes and the casts, so switching a collider or its object off
    // or on must reach the queries at once.
    crate->SetEnabled(false);
    EXPECT_EQ(game.physics().Raycast({0, 0, 0}, {0, 0, 1})->gameObject->name, "Wall");
    crate->SetEnabled(true);
    EXPECT_EQ(game.physics().Raycast({0, 0, 0}, {0, 0, 1})->gameObject->name, "Crate");
    crate->gameObject().SetActive(false);
    EXPECT_EQ(game.physics().Raycast({0, 0, 0}, {0, 0, 1})->gameObject->name, "Wall");
}

TEST_F(PhysicsQueries, OverlapSphere) {
    // Keeps the order of the result, so the comparisons below check the order of the colliders as
    // well as which were found.
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject().name);
        return out;
    };
    using Names = std::vector<std::string>;
    // The sphere spans z 2.2 to 3.8 and so touches both the trigger, which ends at 2.25, and the
    // crate, which starts at 3.5. The trigger is listed only when asked for.
    EXPECT_EQ(names(game.physics().OverlapSphere({0, 0, 3}, 0.8f)), (Names{"Crate"}));
    EXPECT_EQ(names(game.physics().OverlapSphere({0, 0, 3}, 0.8f, true)), (Names{"Zone", "Crate"}));
    // From 3.3 to 5.7 the sphere takes in the crate and just reaches the wall at 5.5, but stays
    // clear of the trigger.
    EXPECT_EQ(names(game.physics().OverlapSphere({0, 0, 4.5f}, 1.2f)), (Names{"Crate", "Wall"}));
    EXPECT_TRUE(game.physics().OverlapSphere({0, 0, -3}, 1).empty());
}

// The fingerprint of the box around the crate changes with whatever a ray in
// the box can meet, and only with that.
TEST(PhysicsRayFingerprint, ChangesWithWhatARayInTheBoxCanMeet) {
    // A trigger coming in changes nothing, yet the crate becoming a trigger does, because a solid
    // thing is then gone from the ray's way. The row that changes nothing shows that a step alone
    // keeps the fingerprint.
    struct Case {
        const char* what;
        void (*change)(Game&, BoxCollider& crate, GameObject& wall);
        bool differs;
    } cases[] = {
        {"nothing", [](Game&, BoxCollider&, GameObject&) {}, false},
        {"the crate moves", [](Game&, BoxCollider& c, GameObject&) { c.transform().localPosition.z += 0.1f; }, true},
        {"the crate turns",
         [](Game&, BoxCollider& c, GameObject&) { c.transform().localRotation = Quat::AngleAxis(30, Vec3::Up()); },
         true},
        {"the crate grows", [](Game&, BoxCollider& c, GameObject&) { c.size.x = 1.5f; }, true},
        {"the crate becomes a trigger", [](Game&, BoxCollider& c, GameObject&) { c.isTrigger = true; }, true},
        {"the crate is switched off", [](Game&, BoxCollider& c, GameObject&) { c.SetEnabled(false); }, true},
        {"the crate's object goes inactive",
         [](Game&, BoxCollider& c, GameObject&) { c.gameObject().SetActive(false); }, true},
        {"a box comes into the box",
         [](Game& g, BoxCollider&, GameObject&) { AddBox(Place(g, "Pebble", {0.5f, 0.5f, 3.2f}), {0.1f, 0.1f, 0.1f}); },
         true},
        {"a trigger comes into the box",
         [](Game& g, BoxCollider&, GameObject&) { AddBox(Place(g, "Zone 2", {0.5f, 0.5f, 3.2f}), Vec3::One(), true); },
         false},
        {"the wall moves, outside the box",
         [](Game&, BoxCollider&, GameObject& w) { w.transform().localPosition.x += 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each row, so that one change cannot carry over into the next comparison.
        Game game;
        game.log().SetEcho(false);
        BoxCollider& crate = AddBox(Place(game, "Crate", {0, 0, 4}));
        GameObject& wall = Place(game, "Wall", {0, 0, 8});
        AddBox(wall, {20, 20, 1});
        AddBox(Place(game, "Floor", {0, -5, 0}), {20, 1, 40});
        Steps(game);
        // The box leaves a margin round the crate, which spans z 3.5 to 4.5. The wall starts at
        // 7.5 and the floor's top is at -4.5, both outside it.
        const Vec3 lo{-1, -1, 2.5f}, hi{1, 1, 5.5f};
        const std::uint64_t before = game.physics().RayFingerprint(lo, hi);
        c.change(game, crate, wall);
        // The change is followed by a step before the second fingerprint, so both are taken from a
        // world that has just been stepped.
        Steps(game);
        EXPECT_EQ(game.physics().RayFingerprint(lo, hi) != before, c.differs);
    }
}

}  // namespace
}  // namespace ms::physics_test
