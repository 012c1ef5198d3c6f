// Activation, hooks and their order within a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "recorder.hpp"

namespace ms::testing {
namespace {

// Awake and OnEnable belong to adding the component; Start waits for the first frame and is absent
// from the second.
TEST(Lifecycle, HooksRunOnceInFrameOrderAndStartPrecedesFirstUpdate) {
    Game game;
    Journal j;
    auto& o = game.CreateObject("A");
    AddRecorder(o, j, "A");
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));  // at once, before AddComponent returns
    j.clear();
    game.Frame(0.02);
    EXPECT_EQ(j, (Journal{"A.Start", "A.Update", "A.LateUpdate"}));  // not started at the physics step
    j.clear();
    game.Frame(0.02);
    EXPECT_EQ(j, (Journal{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, ActivationFollowsTheHierarchyAndRunsHooksAtOnce) {
    Game game;
    Journal j;
    auto& parent = game.CreateObject("P");
    // Switched off before the child exists, so the recorder is added to an object that is active
    // by itself but not in the hierarchy.
    parent.SetActive(false);
    auto& child = game.CreateObject("C", &parent.transform());
    AddRecorder(child, j, "C");
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(j.empty());  // no Awake while inactive

    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"C.Awake", "C.OnEnable"}));
    j.clear();
    parent.SetActive(false);
    EXPECT_EQ(j, (Journal{"C.OnDisable"}));
    j.clear();
    parent.SetActive(true);  // Awake only the first time
    EXPECT_EQ(j, (Journal{"C.OnEnable"}));
}

TEST(Lifecycle, DisabledBehaviourGetsNoHooksUntilEnabled) {
    Game game;
    Journal j;
    auto& o = game.CreateObject("A");
    // The object has to be off while the recorder is added, because adding to an active object
    // runs Awake at once, before SetEnabled(false) could prevent it.
    o.SetActive(false);
    auto& r = AddRecorder(o, j, "A");
    r.SetEnabled(false);
    o.SetActive(true);
    RunFrames(game, 2);
    EXPECT_TRUE(j.empty());
    r.SetEnabled(true);
    // Enabling on an active object runs both hooks during the call, with no frame in between;
    // Start still waits for the next frame.
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
    j.clear();
    game.Frame(kFrame);
    EXPECT_EQ(j.front(), "A.Start");
}

// A behaviour whose Update deactivates another object: that object's later
// hooks of the frame are skipped at once.
class Switcher : public Behaviour {
public:
    Ref<GameObject> target;
    bool activate = false;
    void Update() override {
        if (target) target->SetActive(activate);
    }
};

TEST(Lifecycle, DeactivationSkipsTheRestOfTheFrameAndActivationStartsNextFrame) {
    Game game;
    Journal j;
    // Created before B so that its Update runs first and can still cut off B's.
    auto& switcher = game.CreateObject("S").AddComponent<Switcher>();
    auto& b = game.CreateObject("B");
    AddRecorder(b, j, "B");
    switcher.target = &b;
    game.Frame(kFrame);  // B starts, switcher deactivates B during Update
    // B's Update came after the switcher's in creation order: skipped, and so is LateUpdate.
    EXPECT_EQ(j, (Journal{"B.Awake", "B.OnEnable", "B.Start", "B.OnDisable"}));

    j.clear();
    switcher.activate = true;
    game.Frame(kFrame);
    // B comes later in creation order, so it gets its Update in the very pass that switched it on.
    // There is no second Start, as B had one in the first frame.
    EXPECT_EQ(j, (Journal{"B.OnEnable", "B.Update", "B.LateUpdate"}));
}

// OnDisable is missing from the journal as well: the object was never enabled, so there is nothing
// to pair it with.
TEST(Lifecycle, AwakeThatDeactivatesItsObjectGetsNoOnEnable) {
    class SelfOff : public Behaviour {
    public:
        Journal* j;
        explicit SelfOff(Journal* jj) : j(jj) {}
        void Awake() override {
            j->push_back("Awake");
            gameObject().SetActive(false);
        }
        void OnEnable() override { j->push_back("OnEnable"); }
        void OnDisable() override { j->push_back("OnDisable"); }
    };
    Game game;
    Journal j;
    auto& o = game.CreateObject("A");
    o.AddComponent<SelfOff>(&j);
    EXPECT_EQ(j, (Journal{"Awake"}));
    EXPECT_FALSE(o.activeInHierarchy());
}

TEST(Lifecycle, TouchAndEventsArriveAtTheInputStep) {
    Game game;
    Journal j;
    auto& o = game.CreateObject("A");
    AddRecorder(o, j, "A");
    game.Frame(kFrame);
    j.clear();
    game.Touch(o);
    // Queued after the touch and delivered after it; both wait for the frame and land between
    // FixedUpdate and Update.
    game.QueueEvent([&] { j.push_back("click"); });
    EXPECT_TRUE(j.empty());
    game.Frame(0.02);
    EXPECT_EQ(j, (Journal{"A.FixedUpdate", "A.OnPointerDown", "click", "A.Update", "A.LateUpdate"}));

    j.clear();
    o.SetActive(false);
    // Drops the OnDisable that SetActive(false) has just recorded, leaving only what the touch
    // might cause.
    j.clear();
    game.Touch(o);  // an inactive object cannot be touched
    game.Frame(kFrame);
    EXPECT_TRUE(j.empty());
}

class TimedRecorder : public Recorder {
public:
    using Recorder::Recorder;
    // Never finishes by itself: it waits for the next frame, notes one entry and waits again, so
    // each frame adds a single "routine".
    Routine Tick() {
        while (true) {
            co_await NextFrame();
            Note("routine");
        }
    }
    void OnGUI() override { Note("OnGUI"); }
};

TEST(Lifecycle, TimedWorkRunsBetweenUpdateAndLateUpdateAndOverlayOnlyWhenRendering) {
    Game game;
    Journal j;
    auto& r = game.CreateObject("A").AddComponent<TimedRecorder>(&j, "A");
    // Gets Start out of the way, so the journals below hold only per-frame work.
    game.Frame(kFrame);
    r.StartRoutine(r.Tick());
    // Runs once: "invoke" appears in the next frame's journal and not in the one after.
    r.Invoke([&] { j.push_back("invoke"); }, 0.01);
    j.clear();
    game.Frame(kFrame);
    EXPECT_EQ(WithoutFixed(j), (Journal{"A.Update", "A.routine", "invoke", "A.LateUpdate"}));

    // The overlay hooks run only because this renderer calls RunOnGUI, and the renderer is used
    // only in frames asked to render.
    game.SetRenderer([](Game& g) { g.RunOnGUI(); });
    j.clear();
    game.Frame(kFrame, /*render=*/true);
    EXPECT_EQ(WithoutFixed(j), (Journal{"A.Update", "A.routine", "A.LateUpdate", "A.OnGUI"}));
    j.clear();
    game.Frame(kFrame);  // headless frames skip the overlay
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.OnGUI"), 0);
}

TEST(Lifecycle, ComponentLookupsWalkTheHierarchy) {
    class Marker : public Behaviour {};
    Game game;
    Journal j;
    auto& root = game.CreateObject("Root");
    auto& mid = game.CreateObject("Mid", &root.transform());
    auto& leaf = game.CreateObject("Leaf", &mid.transform());
    auto& marker = leaf.AddComponent<Marker>();
    auto& top = AddRecorder(root, j, "Root");
    EXPECT_EQ(leaf.GetComponent<Marker>(), &marker);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &marker);
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &top);
    // Asking for the base class finds both the recorder on the root itself and the marker two
    // levels down.
    EXPECT_EQ(root.GetComponentsInChildren<Behaviour>().size(), 2u);
    // Only the middle object is switched off. The leaf is still active by itself, but the search
    // goes by its state in the hierarchy.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);  // inactive ones only on request
    EXPECT_EQ(root.GetComponentInChildren<Marker>(/*includeInactive=*/true), &marker);
}

// Records its hooks and runs a given step, once, in its Start or Update.
class Switch : public Recorder {
public:
    using Recorder::Recorder;
    std::function<void()> inStart, inUpdate;
    void Start() override {
        // Recorded before the step runs, so "S.Start" stands ahead of everything the step causes.
        Recorder::Start();
        if (inStart) std::exchange(inStart, nullptr)();
    }
    void Update() override {
        Recorder::Update();
        // The member is emptied before the call, and the function being run lives in the temporary
        // that exchange returns. A step may therefore set inUpdate again for the next frame, as
        // the last case in the table does, without destroying itself or having its new value
        // wiped.
        if (inUpdate) std::exchange(inUpdate, nullptr)();
    }
};

// Objects switched on, off or made by a hook while the frame walks its behaviours:
// a behaviour later in creation order runs in the same pass, an earlier one waits.
struct HookOrderCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    // Makes the objects and arms the switch; the journal is cleared after it.
    std::function<void(Game&, Journal&)> setUp;
    std::vector<Journal> frames;  // what each following frame records, physics steps aside
};

// GoogleTest finds this by argument type and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const HookOrderCase& c, std::ostream* out) { *out << c.name; }

// Started, then switched off: ready to be switched on again by a hook.
GameObject& StartedButOff(Game& game, Journal& j, const char* label) {
    // The frame run here also drives all objects made earlier, so a switch created before this
    // call has already started, and a step armed before it would be used up.
    GameObject& o = game.CreateObject(label);
    AddRecorder(o, j, label);
    game.Frame(kFrame);
    o.SetActive(false);
    return o;
}
// Switched off before the recorder is added, so Awake, OnEnable and Start are all still to come
// when a hook switches it on.
GameObject& NeverOn(Game& game, Journal& j, const char* label) {
    GameObject& o = game.CreateObject(label);
    o.SetActive(false);
    AddRecorder(o, j, label);
    return o;
}
Switch& MakeSwitch(Game& game, Journal& j) { return game.CreateObject("S").AddComponent<Switch>(&j, "S"); }

// In each setUp the order of creation is the order under test: what comes before the switch is
// earlier than it, what comes after is later. The stored steps run after setUp has returned, so
// they refer to objects the game holds.
const HookOrderCase kHookOrderCases[] = {
    {"ALaterBehaviourSwitchedOnInUpdateUpdatesInTheSameFrame",
     [](Game& game, Journal& j) {
         Switch& s = MakeSwitch(game, j);
         GameObject& b = StartedButOff(game, j, "B");
         AddRecorder(game.CreateObject("C"), j, "C");
         game.Frame(kFrame);
         // Armed only after the frame above, so that it fires in the first recorded frame and not
         // during preparation.
         s.inUpdate = [&b] { b.SetActive(true); };
     },
     {{"S.Update", "B.OnEnable", "B.Update", "C.Update", "S.LateUpdate", "B.LateUpdate", "C.LateUpdate"}}},
    {"AnEarlierBehaviourSwitchedOnInUpdateWaitsForTheNextUpdate",
     [](Game& game, Journal& j) {
         GameObject& a = StartedButOff(game, j, "A");
         Switch& s = MakeSwitch(game, j);
         AddRecorder(game.CreateObject("C"), j, "C");
         game.Frame(kFrame);
         // A's turn in the Update pass is already over, so it misses that Update. The LateUpdate
         // pass has not begun, so A takes part in it, in its usual place ahead of S.
         s.inUpdate = [&a] { a.SetActive(true); };
     },
     {{"S.Update", "A.OnEnable", "C.Update", "A.LateUpdate", "S.LateUpdate", "C.LateUpdate"},
      {"A.Update", "S.Update", "C.Update", "A.LateUpdate", "S.LateUpdate", "C.LateUpdate"}}},
    {"StartsFollowCreationOrderWhateverTheOrderOfSwitchingOn",
     [](Game& game, Journal& j) {
         GameObject& a = NeverOn(game, j, "A");
         GameObject& b = NeverOn(game, j, "B");
         Switch& s = MakeSwitch(game, j);
         // B is switched on before A, and Awake and OnEnable follow that order because they run
         // inside SetActive. The Start pass of this frame is over, so both start in the next one,
         // in creation order, and get no Update or LateUpdate until then.
         s.inUpdate = [&a, &b] {
             b.SetActive(true);
             a.SetActive(true);
         };
     },
     {{"S.Start", "S.Update", "B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "S.LateUpdate"},
      {"A.Start", "B.Start", "A.Update", "B.Update", "S.Update", "A.LateUpdate", "B.LateUpdate", "S.LateUpdate"}}},
    {"AStartThatSwitchesOnALaterBehaviourStartsItInTheSamePass",
     [](Game& game, Journal& j) {
         GameObject& a = NeverOn(game, j, "A");
         Switch& s = MakeSwitch(game, j);
         GameObject& b = NeverOn(game, j, "B");
         // The Start pass is standing at S. B lies ahead and still starts in this frame, while A
         // lies behind and waits a whole frame, without Update or LateUpdate in between.
         s.inStart = [&a, &b] {
             b.SetActive(true);
             a.SetActive(true);
         };
     },
     {{"S.Start", "B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "B.Start", "S.Update", "B.Update",
       "S.LateUpdate", "B.LateUpdate"},
      {"A.Start", "A.Update", "S.Update", "B.Update", "A.LateUpdate", "S.LateUpdate", "B.LateUpdate"}}},
    {"ABehaviourMadeByAHookStartsNextFrame",
     [](Game& game, Journal& j) {
         Switch& s = MakeSwitch(game, j);
         // N is later than S in creation order, yet unlike B in the case above it does not join
         // the running Start pass: it did not exist when the frame began. It starts in the next
         // frame, ahead of M, which was made after it.
         s.inStart = [&game, &j] { AddRecorder(game.CreateObject("N"), j, "N"); };
         s.inUpdate = [&game, &j] { AddRecorder(game.CreateObject("M"), j, "M"); };
     },
     {{"S.Start", "N.Awake", "N.OnEnable", "S.Update", "M.Awake", "M.OnEnable", "S.LateUpdate"},
      {"N.Start", "M.Start", "S.Update", "N.Update", "M.Update", "S.LateUpdate", "N.LateUpdate", "M.LateUpdate"}}},
    {"SwitchedOffAndOnAgainInOneUpdateRunsOnce",
     [](Game& game, Journal& j) {
         Switch& s = MakeSwitch(game, j);
         AddRecorder(game.CreateObject("B"), j, "B");
         game.Frame(kFrame);
         GameObject& b = *game.Find("B");
         // OnDisable and OnEnable both run inside the calls, but B still gets a single Update. The
         // second frame checks that the toggling left no doubled entry behind.
         s.inUpdate = [&b] {
             b.SetActive(false);
             b.SetActive(true);
         };
     },
     {{"S.Update", "B.OnDisable", "B.OnEnable", "B.Update", "S.LateUpdate", "B.LateUpdate"},
      {"S.Update", "B.Update", "S.LateUpdate", "B.LateUpdate"}}},
    {"ABehaviourSwitchedOffInUpdateIsSkippedUntilSwitchedOn",
     [](Game& game, Journal& j) {
         GameObject& a = game.CreateObject("A");
         AddRecorder(a, j, "A");
         Switch& s = MakeSwitch(game, j);
         GameObject& b = game.CreateObject("B");
         AddRecorder(b, j, "B");
         game.Frame(kFrame);
         // A had its Update before S and loses only LateUpdate, while B loses both. The step then
         // arms another for the second frame, where B is ahead and updates at once but A is behind
         // and gets only LateUpdate.
         s.inUpdate = [&a, &b, &s] {
             a.SetActive(false);
             b.SetActive(false);
             s.inUpdate = [&a, &b] {
                 b.SetActive(true);
                 a.SetActive(true);
             };
         };
     },
     {{"A.Update", "S.Update", "A.OnDisable", "B.OnDisable", "S.LateUpdate"},
      {"S.Update", "B.OnEnable", "A.OnEnable", "B.Update", "A.LateUpdate", "S.LateUpdate", "B.LateUpdate"}}},
};

class HookOrder : public ::testing::TestWithParam<HookOrderCase> {};

TEST_P(HookOrder, FollowsCreationOrderWhileHooksChangeTheScene) {
    Game game;
    Journal j;
    // Whatever the preparation recorded is dropped by the first clear in the loop, so only the
    // listed frames are compared.
    GetParam().setUp(game, j);
    for (std::size_t f = 0; f < GetParam().frames.size(); ++f) {
        j.clear();
        game.Frame(kFrame);
        EXPECT_EQ(WithoutFixed(j), GetParam().frames[f]) << "frame " << f + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, HookOrder, ::testing::ValuesIn(kHookOrderCases),
                         [](const ::testing::TestParamInfo<HookOrderCase>& info) {
                             // Names each test after its case instead of its index in the table.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ms::testing
