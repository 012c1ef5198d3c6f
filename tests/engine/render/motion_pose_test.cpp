// Procedural motion moves what is drawn around the animated object, never the object itself.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/game.hpp"
#include "engine/render/motion_pose.hpp"

namespace ms {
namespace {

// Checks that a playing state shifts the matrix a child model is drawn with, while the object's
// own transform stays put. WorldOf builds the unmoved matrix; the test passes it through
// MovedByMotion and compares where the model's origin lands, first under a state name that brings
// no motion, then partway through one that does.
Mat4 WorldOf(const GameObject& o) {
    const Transform& t = o.transform();
    return Mat4::TRS(t.position(), t.rotation(), t.lossyScale());
}

TEST(MotionPose, AChildModelMovesWithItsAnimatedParentAndRestsWithoutMotion) {
    Game game;
    GameObject& robot = game.CreateObject("Robot");
    robot.transform().localPosition = {10, 0, 5};
    robot.transform().localRotation = Quat::Euler(0, 90, 0);
    GameObject& body = game.CreateObject("Body", &robot.transform());
    body.transform().localPosition = {0, 1, 0};
    auto& animator = robot.AddComponent<Animator>();
    game.Frame(1.0 / 60);

    animator.Play("idle_unknown_state");
    const Mat4 still = MovedByMotion(body, WorldOf(body));
    EXPECT_EQ(still.TransformPoint({0, 0, 0}), WorldOf(body).TransformPoint({0, 0, 0}));

    animator.Play("victory");
    animator.stateTime = 0.3f;  // mid-hop
    const Vec3 moved = MovedByMotion(body, WorldOf(body)).TransformPoint({0, 0, 0});
    const Vec3 plain = WorldOf(body).TransformPoint({0, 0, 0});
    EXPECT_GT(Distance(moved, plain), 0.01f);
    // The child's offset (0, 1, 0) lies along the parent's turning axis, so the 90 degree turn
    // leaves it alone: (10, 0, 5) + (0, 1, 0).
    EXPECT_EQ(body.transform().position(), Vec3(10, 1, 5));  // the object itself did not move
}

}  // namespace
}  // namespace ms
