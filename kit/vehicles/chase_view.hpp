#pragma once
// Camera placement shared by the vehicle cameras: where a camera stands for a
// view of its target, and easing it there.
#include "engine/core/math.hpp"

namespace ms {

class Transform;

struct CameraPose {
    Vec3 position;
    Vec3 lookAt;
    Vec3 up = Vec3::Up();
};

// Behind the target along its yaw, `height` above and `distance` back,
// looking at the point `lookHeight` above it.
CameraPose ChasePose(const Transform& target, float height, float distance, float lookHeight);

// Moves the camera `smooth` per second of the way toward the pose (0: at
// once), then aims it at the pose's point.
void MoveCamera(Transform& camera, const CameraPose& pose, float smooth, float dt);

}  // namespace ms
