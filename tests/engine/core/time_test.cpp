// The game clock, routines and delayed calls.
#include <gtest/gtest.h>

#include "recorder.hpp"

namespace ms::testing {
namespace {

// Checks how game time advances and how it drives routines, delayed calls and fixed steps.
// Sequencer writes its progress and frame numbers to a journal and Looper counts ticks, so a test
// starts timed work, runs an exact number of frames and compares. With 1/60 s frames, 60 frames
// make one second at time scale 1. Timed work is started through a behaviour, which ties it to the
// life of that behaviour's object.
class Sequencer : public Behaviour {
public:
    Journal* j = nullptr;
    explicit Sequencer(Journal* jj) : j(jj) {}
    // Each co_await suspends the routine, and the recorded frameCount shows in which frame it
    // resumed. A 4 s wait gives "after wait @240" and then "next frame @241".
    Routine Steps(double seconds) {
        j->push_back("first");
        co_await Wait(seconds);
        j->push_back("after wait @" + std::to_string(time().frameCount));
        co_await NextFrame();
        j->push_back("next frame @" + std::to_string(time().frameCount));
    }
};

TEST(Time, DeltaTimeIsRealTimeTimesTimeScale) {
    Game game;
    game.time().timeScale = 0.5f;
    game.Frame(0.1);
    // 0.1 s of real time at scale 0.5 is 0.05 s of game time, and the unscaled values ignore the
    // scale.
    EXPECT_FLOAT_EQ(game.time().deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(game.time().unscaledDeltaTime, 0.1f);
    EXPECT_DOUBLE_EQ(game.time().time, 0.05);
    EXPECT_DOUBLE_EQ(game.time().unscaledTime, 0.1);
}

TEST(Time, RoutineRunsItsFirstStepAtOnceAndWaitsInGameTime) {
    Game game;
    Journal j;
    auto& s = game.CreateObject("S").AddComponent<Sequencer>(&j);
    s.StartRoutine(s.Steps(4.0));
    EXPECT_EQ(j, (Journal{"first"}));
    // One frame short of 4 s, so the wait must still be pending.
    RunFrames(game, 239);
    EXPECT_EQ(j.size(), 1u);
    RunFrames(game, 1);  // 240 frames of 1/60 s is exactly 4 s
    EXPECT_EQ(j.back(), "after wait @240");
    RunFrames(game, 1);
    EXPECT_EQ(j.back(), "next frame @241");
    EXPECT_EQ(game.routineCount(), 0u);
}

TEST(Time, ZeroAndPauseTimeScalesFreezeWaitsAndPhysicsSteps) {
    // The second scale is tiny but not zero: 600 frames add only 0.00001 s of game time, far less
    // than the 0.5 s wait or one 0.02 s step.
    for (float scale : {0.0f, 0.000001f}) {
        Game game;
        Journal j;
        auto& o = game.CreateObject("S");
        auto& s = o.AddComponent<Sequencer>(&j);
        AddRecorder(o, j, "R");
        game.Frame(kFrame);
        s.StartRoutine(s.Steps(0.5));
        game.time().timeScale = scale;
        j.clear();
        RunFrames(game, 600);  // ten seconds of real time
        EXPECT_EQ(std::count(j.begin(), j.end(), "R.FixedUpdate"), 0) << scale;
        EXPECT_EQ(std::count(j.begin(), j.end(), "R.Update"), 600) << scale;
        for (auto& line : j) EXPECT_EQ(line.rfind("after wait", 0), std::string::npos) << scale;
        game.time().timeScale = 1;
        RunFrames(game, 30);
        // One frame before the start, 600 frozen and 30 at full speed make 631, as 30 frames are
        // the 0.5 s waited for.
        EXPECT_NE(std::find(j.begin(), j.end(), "after wait @631"), j.end()) << scale;
    }
}

TEST(Time, FixedStepsFollowGameTime) {
    Game game;
    Journal j;
    AddRecorder(game.CreateObject("R"), j, "R");
    game.Frame(kFrame);
    j.clear();
    RunFrames(game, 60);  // one second: 50 steps of 0.02 s
    EXPECT_EQ(std::count(j.begin(), j.end(), "R.FixedUpdate"), 50);
    j.clear();
    // At scale 2 the same 60 frames cover two seconds of game time. The step stays 0.02 s, so the
    // count doubles.
    game.time().timeScale = 2;
    RunFrames(game, 60);
    EXPECT_EQ(std::count(j.begin(), j.end(), "R.FixedUpdate"), 100);
}

class Looper : public Behaviour {
public:
    int ticks = 0;
    bool finished = false;
    // Never returns by itself, so a routine count of zero means that something else ended it.
    Routine Loop() {
        while (true) {
            co_await Wait(1);
            ++ticks;
        }
    }
    Routine Child() {
        co_await Wait(1);
        ++ticks;
    }
    Routine Parent() {
        co_await Child();
        co_await Child();
        finished = true;
    }
};

TEST(Time, RoutineEndsWhenItsObjectIsDeactivatedOrRemovedButNotWhenDisabled) {
    Game game;
    auto& o = game.CreateObject("L");
    auto& l = o.AddComponent<Looper>();
    l.StartRoutine(l.Loop());
    // The first tick is due after 60 frames, and the extra frame keeps the check clear of the
    // boundary.
    RunFrames(game, 61);
    EXPECT_EQ(l.ticks, 1);
    l.SetEnabled(false);  // a disabled behaviour's routines go on
    RunFrames(game, 60);
    EXPECT_EQ(l.ticks, 2);
    o.SetActive(false);
    o.SetActive(true);  // deactivated even briefly: the routine is over
    // Long enough for two more ticks if the routine had lived.
    RunFrames(game, 120);
    EXPECT_EQ(l.ticks, 2);
    EXPECT_EQ(game.routineCount(), 0u);

    l.StartRoutine(l.Loop());
    game.Destroy(o);
    RunFrames(game, 120);
    EXPECT_EQ(game.routineCount(), 0u);
}

TEST(Time, AnObjectMarkedForRemovalKeepsItsTimedWorkToTheEndOfTheFrame) {
    class B : public Behaviour {};
    Game game;
    auto& o = game.CreateObject("L");
    auto& b = o.AddComponent<B>();
    int ticks = 0, invoked = 0;
    // A lambda coroutine's captures live in the lambda object, not in the coroutine's frame. A
    // reference parameter is kept in the frame and refers straight to `ticks`.
    auto loop = [](int& t) -> Routine {
        while (true) {
            co_await Wait(1);
            ++t;
        }
    };
    b.StartRoutine(loop(ticks));
    b.Invoke([&] { ++invoked; }, 1.0);
    // Stops one frame before both the wait and the delayed call fall due.
    RunFrames(game, 59);
    game.QueueEvent([&] { game.Destroy(o); });  // marked in frame 60, before its timed work
    RunFrames(game, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(game.Find("L"), nullptr);
    RunFrames(game, 1);
    EXPECT_EQ(game.routineCount(), 0u);
    RunFrames(game, 120);
    EXPECT_EQ(ticks, 1);
}

TEST(Time, AwaitingARoutineWaitsForItToFinish) {
    Game game;
    auto& l = game.CreateObject("L").AddComponent<Looper>();
    l.StartRoutine(l.Parent());
    RunFrames(game, 60);
    EXPECT_EQ(l.ticks, 1);
    EXPECT_FALSE(l.finished);
    RunFrames(game, 60);
    // The second Child starts when the first ends, and Parent resumes in the same frame as the
    // second one finishes, so 120 frames cover everything.
    EXPECT_EQ(l.ticks, 2);
    EXPECT_TRUE(l.finished);
}

TEST(Time, UntilIsCheckedEachFrame) {
    Game game;
    bool flag = false, done = false;
    class U : public Behaviour {};
    auto& u = game.CreateObject("U").AddComponent<U>();
    auto r = [](bool& f, bool& d) -> Routine {
        co_await Until([&f] { return f; });
        d = true;
    };
    u.StartRoutine(r(flag, done));
    RunFrames(game, 10);
    EXPECT_FALSE(done);
    // The predicate reads this variable by reference, so the next frame's check sees the change.
    flag = true;
    RunFrames(game, 1);
    EXPECT_TRUE(done);
}

TEST(Time, InvokeRunsWhileInactiveButNotAfterRemoval) {
    Game game;
    int calls = 0;
    class B : public Behaviour {};
    auto& o = game.CreateObject("B");
    auto& b = o.AddComponent<B>();
    b.Invoke([&] { ++calls; }, 1.0);
    b.SetEnabled(false);
    // Deactivating the object ends its routines but leaves its delayed calls pending.
    o.SetActive(false);
    RunFrames(game, 59);
    EXPECT_EQ(calls, 0);
    RunFrames(game, 1);
    EXPECT_EQ(calls, 1);

    b.Invoke([&] { ++calls; }, 1.0);
    b.Invoke([&] { ++calls; }, 2.0);
    b.CancelInvoke();
    // Three seconds pass both delays, so one CancelInvoke must have dropped both calls.
    RunFrames(game, 180);
    EXPECT_EQ(calls, 1);

    b.Invoke([&] { ++calls; }, 0.5);
    game.Destroy(o);
    RunFrames(game, 60);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ms::testing
