/*
 * Finds the nearest active animation at or above a drawn object and applies its sampled pose to
 * the world matrix, leaving the transforms untouched.
 */
#include "engine/render/motion_pose.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/motion.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace ms {
const GameObject* AnimatedRoot(const GameObject& drawn, MotionPose& pose) {
    for (const Transform* t = &drawn.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        // On one object an active Animator wins over an Animation; inactive ones are passed over
        // and the search goes on upward.
        if (const Animator* a = o.GetComponent<Animator>(); a && a->isActiveAndEnabled()) {
            pose = SampleMotion(*a);
            return &o;
        }
        if (const Animation* a = o.GetComponent<Animation>(); a && a->isActiveAndEnabled()) {
            pose = SampleMotion(*a);
            return &o;
        }
    }
    return nullptr;
}

Mat4 MovedByMotion(const GameObject& drawn, const Mat4& world) {
    MotionPose pose;
    const GameObject* root = AnimatedRoot(drawn, pose);
    if (!root || pose == MotionPose{}) return world;
    const Transform& r = root->transform();
    const Vec3 at = r.position();
    const Quat axes = r.rotation();
    // Into the animated object's frame, posed there, and back out.
    const Mat4 out = Mat4::TRS(at, axes, Vec3::One()) * Mat4::TRS(pose.offset, pose.rotation(), pose.scale);
    // Undoes position first, then rotation. The object's scale is left out, so it doesn't stretch
    // the pose's offset.
    const Mat4 in = Mat4::TRS({}, axes.Inverse(), Vec3::One()) * Mat4::TRS(-at, Quat::Identity(), Vec3::One());
    return out * in * world;
}

}  // namespace ms
