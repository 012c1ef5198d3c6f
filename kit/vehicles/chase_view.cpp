/*
 * Computes chase poses from a target's yaw and moves cameras to them; the position is eased, while
 * the aim is set outright on each call.
 */
#include "kit/vehicles/chase_view.hpp"

#include <cmath>

#include "engine/core/transform.hpp"

namespace ms {

CameraPose ChasePose(const Transform& target, float height, float distance, float lookHeight) {
    const Vec3 base = target.position();
    const Quat yaw = Quat::Euler(0, target.eulerAngles().y, 0);
    return {base + yaw * Vec3{0, 0, -distance} + Vec3{0, height, 0}, base + Vec3{0, lookHeight, 0}};
}

void MoveCamera(Transform& camera, const CameraPose& pose, float smooth, float dt) {
    if (smooth <= 0) {
        camera.SetPosition(pose.position);
    } else {
        // The exponential keeps the easing independent of frame rate: at 6 per second a 0.1 s step
        // covers 1 - e^-0.6, about 45%, the same as two steps of 0.05 s.
        const float blend = 1.0f - std::exp(-smooth * dt);
        camera.SetPosition(Lerp(camera.position(), pose.position, blend));
    }
    camera.LookAt(pose.lookAt, pose.up);
}

}  // namespace ms
