#pragma once
// Where procedural motion moves a drawn model: the pose of the nearest
// animator (or legacy animation) on the model's object or above it, applied
// around that animated object's origin in its own axes. Gameplay transforms
// never move; only the drawing does.
#include "engine/render/camera_math.hpp"

namespace ms {

class GameObject;

struct MotionPose;

// The first object from `drawn` upward with an enabled animator or animation,
// with its current pose; null when none moves it.
const GameObject* AnimatedRoot(const GameObject& drawn, MotionPose& pose);

// The world matrix of `drawn` as its motion shows it. `world` is its plain world matrix.
Mat4 MovedByMotion(const GameObject& drawn, const Mat4& world);

}  // namespace ms
