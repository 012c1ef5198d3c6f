#pragma once
// Ray probes that keep a vehicle out of buildings and on the ground. They see
// solid colliders only and skip the vehicle's own (its object and children).
#include <optional>

#include "engine/core/math.hpp"

namespace ms {

class Game;
class Transform;

// The distance from `origin` along the unit `direction` to the first solid
// collider within `maxDistance`, if there is one.
std::optional<float> ObstacleAhead(Game& game, const Transform& self, Vec3 origin, Vec3 direction, float maxDistance);

// The height of the first solid surface below `from`, within `maxDrop`.
std::optional<float> SurfaceBelow(Game& game, const Transform& self, Vec3 from, float maxDrop);

}  // namespace ms
