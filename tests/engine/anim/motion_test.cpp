// Procedural motion: what animation states look like on the model.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/anim/motion.hpp"
#include "engine/core/game.hpp"

namespace ms {
namespace {

// Samples procedural motion at chosen times and checks the pose at the start, middle and end of a
// cycle and well past it. Some tests pass a model kind, a state name and a time straight to
// SampleMotion. Others set up an Animation or Animator in a Game and sample the component, so its
// own clock, loop flag and stopped or disabled state decide the pose. Vectors are compared within
// 1e-4 per axis, whole poses by equality.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Motion, WalkBobsOncePerStepAndRepeats) {
    const float cycle = MotionLength("walk");
    ASSERT_GT(cycle, 0);
    float low = 1e9f, high = -1e9f;
    // Forty-one samples cover the cycle with both ends; i = 20 falls on half a cycle.
    for (int i = 0; i <= 40; ++i) {
        const float t = cycle * i / 40;
        const MotionPose now = SampleMotion("robot", "walk", t);
        const MotionPose later = SampleMotion("robot", "walk", t + 3 * cycle);
        ExpectNear(now.offset, later.offset, "offset repeats");
        low = std::min(low, now.offset.y);
        high = std::max(high, now.offset.y);
    }
    // The lowest sample is the rest height, so the bob goes up from it and not below.
    EXPECT_NEAR(low, 0, 1e-4f);
    EXPECT_GT(high, 0.03f);
}

TEST(Motion, ButtonPulsesItsScaleAndReturnsToOne) {
    const float cycle = MotionLength("button");
    EXPECT_GT(SampleMotion("button", "button", cycle / 2).scale.x, 1.05f);
    ExpectNear(SampleMotion("button", "button", 0).scale, Vec3::One(), "start");
    ExpectNear(SampleMotion("button", "button", cycle).scale, Vec3::One(), "end of a pulse");
    // A legacy animation that does not loop rests at its end.
    Game game;
    auto& anim = game.CreateObject("Button").AddComponent<Animation>();
    anim.clip = "button";
    anim.loop = false;
    anim.Play();
    // Two and a half cycles would be mid-pulse if the time wrapped, where the scale is above 1.05;
    // a scale of one shows it stops at the end.
    anim.time = 2.5f * cycle;
    ExpectNear(SampleMotion(anim).scale, Vec3::One(), "after the end");
}

TEST(Motion, UnknownStatesAndStoppedAnimationsGiveNoMotion) {
    for (const char* state : {"", "nonsense", "idle2"}) EXPECT_EQ(SampleMotion("robot", state, 0.3f), MotionPose{});
    Game game;
    auto& anim = game.CreateObject("A").AddComponent<Animation>();
    anim.clip = "walk";
    anim.Stop();
    // Set after Stop, so the empty pose can't come from a clock at zero.
    anim.time = 0.25f;
    EXPECT_EQ(SampleMotion(anim), MotionPose{});
}

TEST(Motion, NamesIgnoreCaseAndUnderscores) {
    EXPECT_EQ(SampleMotion("soldier", "HandsUp", 0.3f), SampleMotion("soldier", "hands_up", 0.3f));
    EXPECT_EQ(SampleMotion("robot", "Victory", 0.3f), SampleMotion("robot", "victory", 0.3f));
    EXPECT_NE(SampleMotion("robot", "Victory2", 0.3f), MotionPose{});
}

TEST(Motion, OneShotsEndWhereTheyShould) {
    // The text pops in from nothing and settles at full size.
    ExpectNear(SampleMotion("text", "MC_textAnim", 0).scale, Vec3::Zero(), "text before");
    ExpectNear(SampleMotion("text", "MC_textAnim", 5).scale, Vec3::One(), "text after");
    // The transformation spins whole turns and un-squashes.
    const MotionPose done = SampleMotion("robot", "transform", MotionLength("transform") + 1);
    // Measured as an angle between rotations, because whole turns may leave Euler angles at
    // multiples of 360.
    EXPECT_LT(Angle(done.rotation(), Quat::Identity()), 0.01f);
    ExpectNear(done.scale, Vec3::One(), "transform scale");
    EXPECT_GT(SampleMotion("robot", "transform", MotionLength("transform") / 2).scale.x, 1.1f);
    // Death stays down.
    EXPECT_EQ(SampleMotion("robot", "death", 3), SampleMotion("robot", "death", 30));
    EXPECT_LT(SampleMotion("robot", "death", 3).euler.x, -45);
}

TEST(Motion, AnAnimatorShowsItsStateAtItsStateTime) {
    Game game;
    auto& animator = game.CreateObject("Mech").AddComponent<Animator>();
    animator.motion = "robot";
    animator.Play("run");
    for (int i = 0; i < 10; ++i) game.Frame(1.0 / 60.0);
    EXPECT_GT(animator.stateTime, 0);
    // The expected pose uses the animator's own stateTime, so the test doesn't depend on how ten
    // frames add up.
    EXPECT_EQ(SampleMotion(animator), SampleMotion("robot", "run", animator.stateTime));
    animator.SetEnabled(false);
    EXPECT_EQ(SampleMotion(animator), MotionPose{});
}

}  // namespace
}  // namespace ms
