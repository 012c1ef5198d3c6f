#pragma once
// Where the autoplay bot walks next on its way to a goal. StraightSteering
// heads for the goal and turns aside from what stands in the way; a steering
// over the navigation mesh can take its place behind the same interface.
#include "engine/core/math.hpp"

namespace ms {

class GameObject;

class Steering {
public:
    virtual ~Steering() = default;
    // A horizontal unit direction for `walker` toward `goal` (zero when there).
    // `goalObject`, when given, is what the walker is heading for: it does not count as in the way.
    virtual Vec3 Direction(const GameObject& walker, Vec3 goal, const GameObject* goalObject) = 0;
    // Forgets the plan and the side chosen so far, at the start of a mission.
    virtual void Reset() = 0;
};

}  // namespace ms
