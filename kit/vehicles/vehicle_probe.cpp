/*
 * Casts rays that pass through the vehicle's own colliders. Both probes share one loop that
 * restarts the ray beyond an own hit; SurfaceBelow then turns the distance into a height.
 */
#include "kit/vehicles/vehicle_probe.hpp"

#include "engine/core/game.hpp"
#include "engine/physics/physics_world.hpp"

namespace ms {

namespace {
// A ray that hits the vehicle's own collider starts again just past it, a few times at most.
constexpr int kMaxRecasts = 4;
constexpr float kRecastStep = 0.01f;

std::optional<float> FirstForeignHit(Game& game, const Transform& self, Vec3 origin, Vec3 direction,
                                     float maxDistance) {
    float travelled = 0;
    // An own collider hit at 0.5 moves the start to 0.51, and the remaining length shrinks to
    // match. If five casts in a row hit the vehicle itself, the result is the same as finding
    // nothing.
    for (int i = 0; i <= kMaxRecasts && travelled < maxDistance; ++i) {
        auto hit = game.physics().Raycast(origin + direction * travelled, direction, maxDistance - travelled);
        if (!hit) return std::nullopt;
        // The part already travelled is added back, so the distance counts from the caller's
        // origin.
        if (!hit->gameObject || !hit->gameObject->transform().IsChildOf(self)) return travelled + hit->distance;
        travelled += hit->distance + kRecastStep;
    }
    return std::nullopt;
}
}  // namespace

std::optional<float> ObstacleAhead(Game& game, const Transform& self, Vec3 origin, Vec3 direction, float maxDistance) {
    if (maxDistance <= 0) return std::nullopt;
    return FirstForeignHit(game, self, origin, direction, maxDistance);
}

std::optional<float> SurfaceBelow(Game& game, const Transform& self, Vec3 from, float maxDrop) {
    if (auto hit = FirstForeignHit(game, self, from, {0, -1, 0}, maxDrop)) return from.y - *hit;
    return std::nullopt;
}

}  // namespace ms
