// Trigger Enter/Stay/Exit: which pairs count, what both objects hear and when.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ms::physics_test {
namespace {

int Count(const Journal& j, const std::string& entry) { return static_cast<int>(std::count(j.begin(), j.end(), entry)); }

TEST(PhysicsTriggers, BothObjectsHearEnterStayExitOncePerStep) {
    Game game;
    Journal j;
    auto& zone = Place(game, "Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, /*trigger=*/true);
    zone.AddComponent<TriggerLog>(&j);
    auto& first = Place(game, "First", {10, 0, 0});
    AddBox(first);
    first.AddComponent<TriggerLog>(&j);
    auto& second = Place(game, "Second", {-10, 0, 0});
    AddBox(second);
    second.AddComponent<TriggerLog>(&j);

    Steps(game);
    EXPECT_TRUE(j.empty());

    // Both enter in one step; pairs come in the order their colliders went live.
    second.transform().localPosition = {-0.5f, 0, 0};
    first.transform().localPosition = {0.5f, 0, 0};
    Steps(game);
    EXPECT_EQ(j, (Journal{"Zone.Enter(First)", "First.Enter(Zone)", "Zone.Enter(Second)", "Second.Enter(Zone)"}));

    j.clear();
    Steps(game, 3);
    EXPECT_EQ(Count(j, "Zone.Stay(First)"), 3);
    EXPECT_EQ(Count(j, "First.Stay(Zone)"), 3);
    EXPECT_EQ(Count(j, "Second.Stay(Zone)"), 3);
    EXPECT_EQ(j.size(), 12u);

    j.clear();
    first.transform().localPosition = {10, 0, 0};
    Steps(game);
    EXPECT_EQ(j, (Journal{"Zone.Exit(First)", "First.Exit(Zone)", "Zone.Stay(Second)", "Second.Stay(Zone)"}));

    j.clear();
    first.transform().localPosition = {0, 0, 0};
    Steps(game);
    EXPECT_EQ(Count(j, "First.Enter(Zone)"), 1);
}

// Pairs that keep still keep their answer from step to step; whatever changes
// what overlaps without moving an object is still seen at once. The bounding
// boxes overlap throughout, so only the exact test can tell.
TEST(PhysicsTriggers, AStillPairNoticesShapesPartsAndFallingBodies) {
    Game game;
    Journal j;
    auto& zone = Place(game, "Zone", {0, 0, 0});
    auto& ball = zone.AddComponent<SphereCollider>();
    ball.radius = 1;
    ball.isTrigger = true;
    zone.AddComponent<TriggerLog>(&j);
    // The wheel's nearest corner is 0.57 from the zone's centre.
    auto& cart = Place(game, "Cart", {0.9f, 0.9f, 0});
    cart.AddComponent<Rigidbody>().isKinematic = true;
    auto& wheel = Place(game, "Wheel", {0.9f, 0.9f, 0});
    wheel.transform().SetParent(&cart.transform());
    AddBox(wheel);
    Steps(game, 3);
    EXPECT_EQ(j, (Journal{"Zone.Enter(Wheel)", "Zone.Stay(Wheel)", "Zone.Stay(Wheel)"}));

    j.clear();
    ball.radius = 0.5f;
    Steps(game);
    EXPECT_EQ(j, (Journal{"Zone.Exit(Wheel)"}));
    j.clear();
    ball.radius = 1;
    Steps(game, 2);
    EXPECT_EQ(j, (Journal{"Zone.Enter(Wheel)", "Zone.Stay(Wheel)"}));

    // The wheel moves within its cart's shape, its corner now 1.13 away; the cart itself stays.
    j.clear();
    wheel.transform().localPosition = {0.4f, 0.4f, 0};
    Steps(game);
    EXPECT_EQ(j, (Journal{"Zone.Exit(Wheel)"}));

    // A body moves by the step alone.
    j.clear();
    auto& stone = Place(game, "Stone", {0, 3, 0});
    AddBox(stone, {0.5f, 0.5f, 0.5f});
    stone.AddComponent<Rigidbody>();
    int entered = 0;
    for (int step = 0; step < 120 && !entered; ++step) {
        Steps(game);
        entered = Count(j, "Zone.Enter(Stone)");
    }
    EXPECT_EQ(entered, 1);
}

TEST(PhysicsTriggers, NothingEntersOrLeavesWhilePaused) {
    Game game;
    Journal j;
    auto& zone = Place(game, "Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    zone.AddComponent<TriggerLog>(&j);
    auto& mover = Place(game, "Mover", {10, 0, 0});
    AddBox(mover);

    game.time().timeScale = 0;
    mover.transform().localPosition = {0, 0, 0};
    for (int i = 0; i < 30; ++i) game.Frame(1.0 / 60);
    EXPECT_TRUE(j.empty());

    game.time().timeScale = 1;
    Steps(game);
    EXPECT_EQ(j, (Journal{"Zone.Enter(Mover)"}));

    game.time().timeScale = 0;
    mover.transform().localPosition = {10, 0, 0};
    j.clear();
    for (int i = 0; i < 30; ++i) game.Frame(1.0 / 60);
    EXPECT_TRUE(j.empty());
}

enum class Shape { Box, Sphere, Capsule };

struct Side {
    Shape shape = Shape::Box;
    bool trigger = false;
    bool isStatic = false;
    Vec3 position{};
    Vec3 eulerDeg{};
    Vec3 scale = Vec3::One();
    Vec3 center{};
};

void Build(Game& game, Journal& j, const char* name, const Side& s, GameObject* onto = nullptr) {
    GameObject& o = onto ? *onto : Place(game, name, s.position);
    o.isStatic = s.isStatic;
    o.transform().localRotation = Quat::Euler(s.eulerDeg);
    o.transform().localScale = s.scale;
    Collider* c = nullptr;
    switch (s.shape) {
        case Shape::Box: c = &o.AddComponent<BoxCollider>(); break;
        case Shape::Sphere: c = &o.AddComponent<SphereCollider>(); break;  // radius 0.5
        case Shape::Capsule: c = &o.AddComponent<CapsuleCollider>(); break;  // radius 0.5, height 2
    }
    c->isTrigger = s.trigger;
    c->center = s.center;
    if (!onto) o.AddComponent<TriggerLog>(&j);
}

TEST(PhysicsTriggers, WhichPairsCount) {
    const Side trigger{.trigger = true};
    struct Case {
        const char* what;
        Side a, b;
        bool sameObject;
        bool counts;
    } cases[] = {
        {"trigger and solid", trigger, {.position = {0.9f, 0, 0}}, false, true},
        {"two triggers", trigger, {.trigger = true, .position = {0.9f, 0, 0}}, false, true},
        {"two solids", {}, {.position = {0.9f, 0, 0}}, false, false},
        {"one static object", {.trigger = true, .isStatic = true}, {.position = {0.9f, 0, 0}}, false, true},
        {"two static objects", {.trigger = true, .isStatic = true}, {.isStatic = true, .position = {0.9f, 0, 0}},
         false, false},
        {"apart", trigger, {.position = {1.1f, 0, 0}}, false, false},
        {"bounding boxes meet, shapes do not", {.shape = Shape::Sphere, .trigger = true},
         {.position = {0.9f, 0.9f, 0.9f}}, false, false},
        {"turned box reaches over", trigger, {.position = {1.1f, 0, 0}, .eulerDeg = {0, 45, 0}}, false, true},
        {"scaled box reaches over", trigger, {.position = {1.9f, 0, 0}, .scale = {3, 3, 3}}, false, true},
        {"offset centre reaches over", trigger, {.position = {1.8f, 0, 0}, .center = {-1, 0, 0}}, false, true},
        {"capsule end dips in", trigger, {.shape = Shape::Capsule, .position = {0, 1.4f, 0}}, false, true},
        {"capsule end above", trigger, {.shape = Shape::Capsule, .position = {0, 1.6f, 0}}, false, false},
        {"on one object", trigger, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        Journal j;
        Build(game, j, "A", c.a);
        Build(game, j, "B", c.b, c.sameObject ? game.Find("A") : nullptr);
        Steps(game, 2);
        if (c.counts) {
            EXPECT_EQ(Count(j, "A.Enter(B)"), 1);
            EXPECT_EQ(Count(j, "B.Enter(A)"), 1);
            EXPECT_EQ(Count(j, "A.Stay(B)"), 1);
        } else {
            EXPECT_TRUE(j.empty()) << j.front();
        }
    }
}

// However a collider goes out mid-overlap, its pairs end without an Exit, and
// switched back on it enters afresh.
TEST(PhysicsTriggers, AColliderThatGoesOutLeavesSilently) {
    enum class Out { DisableCollider, DeactivateObject, DeactivateParent, Destroy };
    for (Out how : {Out::DisableCollider, Out::DeactivateObject, Out::DeactivateParent, Out::Destroy}) {
        SCOPED_TRACE(static_cast<int>(how));
        Game game;
        Journal j;
        auto& zone = Place(game, "Zone", {});
        AddBox(zone, {2, 2, 2}, true);
        zone.AddComponent<TriggerLog>(&j);
        auto& holder = Place(game, "Holder", {});
        auto& mover = game.CreateObject("Mover", &holder.transform());
        auto& box = AddBox(mover);
        mover.AddComponent<TriggerLog>(&j);
        Steps(game);
        ASSERT_EQ(Count(j, "Zone.Enter(Mover)"), 1);

        j.clear();
        switch (how) {
            case Out::DisableCollider: box.SetEnabled(false); break;
            case Out::DeactivateObject: mover.SetActive(false); break;
            case Out::DeactivateParent: holder.SetActive(false); break;
            case Out::Destroy: game.Destroy(mover); break;
        }
        Steps(game, 3);
        // A removed object keeps working until the end of its frame: one more Stay.
        if (how == Out::Destroy)
            EXPECT_EQ(j, (Journal{"Zone.Stay(Mover)", "Mover.Stay(Zone)"}));
        else
            EXPECT_TRUE(j.empty()) << j.front();
        if (how == Out::Destroy) continue;

        j.clear();
        box.SetEnabled(true);
        mover.SetActive(true);
        holder.SetActive(true);
        Steps(game);
        EXPECT_EQ(j, (Journal{"Zone.Enter(Mover)", "Mover.Enter(Zone)"}));
    }
}

// A pickup counts once: the usual guards against a second count hold even when
// several colliders reach it in the same step.
class Pickup : public Behaviour {
public:
    enum class Guard { SwitchOwnColliderOff, DestroyOther };
    explicit Pickup(Guard g) : guard(g) {}
    Guard guard;
    int enters = 0;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        if (guard == Guard::SwitchOwnColliderOff) GetComponent<Collider>()->SetEnabled(false);
        if (guard == Guard::DestroyOther) game().Destroy(other.gameObject());
        // Spawning in a hook is safe; the newcomer takes part from the next step.
        game().Instantiate(gameObject(), {50, 0, 0}, Quat{}).GetComponent<Pickup>()->guard = guard;
    }
};

TEST(PhysicsTriggers, GuardsInEnterPreventASecondCount) {
    struct Case {
        Pickup::Guard guard;
        int playerColliders;
        Journal player;  // what the player hears over two frames of five steps
    } cases[] = {
        // The pickup hears first and switches off: the player still hears that
        // Enter, but the feet's Enter in the same step is dropped.
        {Pickup::Guard::SwitchOwnColliderOff, 2, {"Player.Enter(Pickup)"}},
        // The player stays in the scene, overlapping, until the end of the frame.
        {Pickup::Guard::DestroyOther, 1,
         {"Player.Enter(Pickup)", "Player.Stay(Pickup)", "Player.Stay(Pickup)", "Player.Stay(Pickup)",
          "Player.Stay(Pickup)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.guard));
        Game game;
        Journal j;
        auto& pickup = Place(game, "Pickup", {});
        AddBox(pickup, Vec3::One(), true);
        auto& counter = pickup.AddComponent<Pickup>(c.guard);
        auto& player = Place(game, "Player", {10, 0, 0});
        AddBox(player, {0.5f, 2, 0.5f});
        if (c.playerColliders == 2) AddBox(player, {0.5f, 0.5f, 0.5f}).center = {0, -0.5f, 0};
        player.AddComponent<TriggerLog>(&j);

        player.transform().localPosition = {0, 0, 0};
        game.Frame(0.1);
        game.Frame(0.1);
        EXPECT_EQ(counter.enters, 1);
        EXPECT_EQ(j, c.player);
    }
}

TEST(PhysicsTriggers, InstantiatedCopiesHaveTheirOwnColliders) {
    Game game;
    Journal j;
    auto& original = Place(game, "Zone", {});
    AddBox(original, {2, 2, 2}, true);
    original.AddComponent<TriggerLog>(&j);
    auto& copy = game.Instantiate(original, {20, 0, 0}, Quat{});
    copy.SetName("Copy");
    auto& mover = Place(game, "Mover", {20, 0, 0});
    AddBox(mover);
    Steps(game);
    EXPECT_EQ(j, (Journal{"Copy.Enter(Mover)"}));
    EXPECT_TRUE(copy.GetComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(copy.GetComponent<BoxCollider>()->size, (Vec3{2, 2, 2}));

    // Switching the original off leaves the copy's pair alone.
    j.clear();
    original.GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(game);
    EXPECT_EQ(j, (Journal{"Copy.Stay(Mover)"}));
}

}  // namespace
}  // namespace ms::physics_test
