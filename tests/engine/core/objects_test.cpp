// References, removal, copies and look-ups.
#include <gtest/gtest.h>

#include "recorder.hpp"

namespace ms::testing {
namespace {

TEST(Objects, RefStaysValidUntilEndOfFrameThenTurnsFalse) {
    Game game;
    Journal j;
    auto& o = game.CreateObject("Enemy");
    auto& child = game.CreateObject("Gun", &o.transform());
    AddRecorder(o, j, "E");
    // One reference each to the object, its child and its component: removing the parent must turn
    // all three false, though only the parent is passed to Destroy.
    Ref<GameObject> ref(&o);
    Ref<GameObject> childRef(&child);
    Ref<Recorder> comp(o.GetComponent<Recorder>());
    game.Frame(kFrame);

    class Killer : public Behaviour {
    public:
        Ref<GameObject> victim;
        bool sawAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            game().Destroy(*victim);
            // Still in the scene, still found, until the end of the frame.
            sawAfterDestroy = game().Find("Enemy") == victim.get() && victim->IsRemoved() &&
                              victim->GetComponent<Recorder>() != nullptr &&
                              victim->transform().GetChild(0)->gameObject().IsRemoved();
            victim = nullptr;
        }
    };
    auto& killer = game.CreateObject("K").AddComponent<Killer>();
    killer.victim = &o;
    // Drops the hooks of the first frame, such as Awake and Start, so the comparison below covers
    // only the frame of the removal.
    j.clear();
    game.Frame(kFrame);
    EXPECT_TRUE(killer.sawAfterDestroy);
    // It kept working in that frame, then got its farewell hooks.
    EXPECT_EQ(WithoutFixed(j), (Journal{"E.Update", "E.LateUpdate", "E.OnDisable", "E.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(comp);
    EXPECT_EQ(game.Find("Enemy"), nullptr);
    EXPECT_EQ(game.Find("Gun"), nullptr);
}

TEST(Objects, DelayedRemovalFollowsGameTime) {
    Game game;
    auto& o = game.CreateObject("Effect");
    Ref<GameObject> ref(&o);
    // Two seconds are 120 frames of 1/60 s, so the object must outlast 119 of them and be gone
    // after one more.
    game.Destroy(o, 2.0);
    RunFrames(game, 119);  // 1.983 s
    EXPECT_TRUE(ref);
    // The 600 frames that follow would be ten seconds at normal speed, far past the delay. Since
    // the object survives them, the delay must be counted in scaled time.
    game.time().timeScale = 0;
    RunFrames(game, 600);  // frozen clock: nothing is removed
    EXPECT_TRUE(ref);
    game.time().timeScale = 1;
    RunFrames(game, 1);  // 2.0 s
    EXPECT_FALSE(ref);
}

TEST(Objects, RemovingAComponentLeavesItsObject) {
    Game game;
    Journal j;
    auto& o = game.CreateObject("A");
    auto& r = AddRecorder(o, j, "A");
    Ref<Recorder> ref(&r);
    game.Frame(kFrame);
    j.clear();
    // Given a component, Destroy spares the object. As with whole objects, the component still
    // gets its Update and LateUpdate in this frame before the farewell hooks.
    game.Destroy(r);
    game.Frame(kFrame);
    EXPECT_EQ(WithoutFixed(j), (Journal{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(game.Find("A"), &o);
}

// Records what Awake could see at the moment it ran. An `awakeValue` of -1 means that Awake has
// not run, since the tests give `value` other numbers.
class Holder : public Behaviour {
public:
    Ref<GameObject> inside;   // points into the same tree
    Ref<GameObject> outside;  // points elsewhere
    int value = 0;
    int awakeValue = -1;
    Vec3 awakePosition;
    void Awake() override {
        awakeValue = value;
        awakePosition = transform().position();
    }
};

TEST(Objects, InstantiateCopiesTheTreeRemapsInnerRefsAndWakesTheCopyAtOnce) {
    Game game;
    // The remapper is registered on the component type and is called for a copied component. The
    // map leads from originals to their copies: `arm` is in it, so `inside` is redirected, while
    // `world` is not part of the copied tree, so `outside` stays as it was.
    ComponentTypeOf<Holder>().remappers.push_back([](Component& c, const RefRemap& remap) {
        auto& h = static_cast<Holder&>(c);
        if (auto it = remap.find(h.inside.get()); it != remap.end()) h.inside = static_cast<GameObject*>(it->second);
        if (auto it = remap.find(h.outside.get()); it != remap.end()) h.outside = static_cast<GameObject*>(it->second);
    });
    auto& world = game.CreateObject("World");
    auto& prefab = game.CreateAsset("Robot");
    auto& arm = game.CreateObject("Arm", &prefab.transform());
    arm.transform().localPosition = {1, 0, 0};
    arm.SetActive(false);
    auto& h = prefab.AddComponent<Holder>();
    h.inside = &arm;
    h.outside = &world;
    h.value = 7;
    EXPECT_EQ(h.awakeValue, -1);                 // templates never wake
    EXPECT_EQ(game.Find("Robot"), nullptr);      // nor are they in the scene

    GameObject& copy = game.Instantiate(prefab, {10, 0, 0}, Quat::Euler(0, 90, 0));
    auto* ch = copy.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->awakeValue, 7);  // woke before Instantiate returned, with its fields set
    EXPECT_EQ(ch->awakePosition, (Vec3{10, 0, 0}));  // and already in place
    ASSERT_TRUE(ch->inside);
    EXPECT_NE(ch->inside.get(), &arm);
    EXPECT_TRUE(ch->inside->transform().IsChildOf(copy.transform()));
    EXPECT_FALSE(ch->inside->activeSelf());
    EXPECT_EQ(ch->outside.get(), &world);
    // The arm sits at (1, 0, 0) in its parent's space. A turn of 90 degrees about Y takes that to
    // (0, 0, -1), and adding the copy's position (10, 0, 0) gives (10, 0, -1).
    Vec3 armPos = ch->inside->transform().position();
    EXPECT_NEAR(armPos.x, 10, 1e-5);
    EXPECT_NEAR(armPos.z, -1, 1e-5);  // turned 90 degrees about Y

    GameObject& second = game.Instantiate(copy);  // copying a scene object works the same
    EXPECT_NE(second.GetComponent<Holder>()->inside.get(), ch->inside.get());
}

TEST(Objects, FindSeesActiveObjectsOnlyButRefsKeepWorking) {
    Game game;
    auto& a = game.CreateObject("Level1");
    auto& spawn = game.CreateObject("Spawn", &a.transform());
    spawn.SetTag("Respawn");
    auto& b = game.CreateObject("Enemy");
    b.SetTag("Enemy");
    auto& c = game.CreateObject("Enemy");
    c.SetTag("Enemy");
    EXPECT_EQ(game.Find("Level1/Spawn"), &spawn);
    EXPECT_EQ(game.Find("/Level1/Spawn"), &spawn);
    EXPECT_EQ(game.Find("Spawn"), &spawn);
    EXPECT_EQ(game.FindWithTag("Respawn"), &spawn);
    EXPECT_EQ(game.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&b, &c}));

    Ref<GameObject> ref(&spawn);
    // Only the parent is switched off; Spawn's own flag stays on. That is enough to hide it from
    // Find and FindWithTag, while FindAny still reaches it.
    a.SetActive(false);
    EXPECT_EQ(game.Find("Spawn"), nullptr);
    EXPECT_EQ(game.Find("Level1/Spawn"), nullptr);
    EXPECT_EQ(game.FindWithTag("Respawn"), nullptr);
    EXPECT_EQ(game.FindAny("/Level1/Spawn"), &spawn);
    ASSERT_TRUE(ref);
    ref->transform().localPosition = {1, 2, 3};
    // The parent is still at the origin, unturned and unscaled, so the world position equals the
    // local one. It is worked out even though the object is inactive.
    EXPECT_EQ(spawn.transform().position(), (Vec3{1, 2, 3}));
    c.SetActive(false);
    EXPECT_EQ(game.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&b}));
}

// Hooks that create, remove and switch objects while the loop runs.
class Chaos : public Behaviour {
public:
    Ref<GameObject> victim;
    int spawned = 0;
    void Update() override {
        // The limit is per object, and each spawned object brings its own count of three, so the
        // number grows fast but stays known after a fixed number of frames.
        if (spawned < 3) {
            game().CreateObject("Spawned").AddComponent<Chaos>();
            ++spawned;
        }
        // Once the victim has been removed at the end of the frame the Ref reads false, so later
        // frames don't touch it again.
        if (victim) {
            victim->SetActive(false);
            game().Destroy(*victim);
        }
    }
};

TEST(Objects, IterationIsSafeAgainstChangesMadeByHooks) {
    Game game;
    auto& first = game.CreateObject("First").AddComponent<Chaos>();
    auto& second = game.CreateObject("Second");
    second.AddComponent<Chaos>();
    first.victim = &second;
    RunFrames(game, 5);
    // Second is switched off before its own turn in the first frame, so it spawns nothing. New
    // objects per frame are the sum of the three counts before: 1, 2, 4, 7, 13, and with First
    // that makes 28.
    EXPECT_EQ(game.Find("Second"), nullptr);
    // A copy made during Update starts next frame; each Chaos spawns one a frame, three in all:
    // 1, 2, 4, 8, 15, 28 objects after frames 0..5.
    EXPECT_EQ(game.FindGameObjectsWithTag("Untagged").size(), 28u);
}

TEST(Objects, TransformsComposeThroughParents) {
    Game game;
    auto& p = game.CreateObject("P");
    p.transform().localPosition = {0, 0, 5};
    p.transform().localRotation = Quat::Euler(0, 180, 0);
    p.transform().localScale = {2, 2, 2};
    auto& c = game.CreateObject("C", &p.transform());
    c.transform().localPosition = {1, 0, 0};
    // The offset (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 180 degrees about Y to (-2, 0, 0),
    // then moved by (0, 0, 5), which gives (-2, 0, 5).
    Vec3 w = c.transform().position();
    EXPECT_NEAR(w.x, -2, 1e-5);
    EXPECT_NEAR(w.z, 5, 1e-5);
    c.transform().SetParent(nullptr);  // keeps its world pose
    EXPECT_NEAR(c.transform().position().x, -2, 1e-5);
    EXPECT_NEAR(c.transform().lossyScale().x, 2, 1e-5);
    EXPECT_NEAR(c.transform().eulerAngles().y, 180, 1e-3);
    // P and the detached C are both roots now.
    EXPECT_EQ(game.roots().size(), 2u);
}

}  // namespace
}  // namespace ms::testing
