#include "game/autoplay/StraightSteering.hpp"

#include <algorithm>

#include "engine/core/game.hpp"
#include "engine/physics/physics_world.hpp"

namespace ms {

namespace {

constexpr float kArrived = 0.3f;
constexpr float kProbeHeights[] = {0.5f, 1.4f};
constexpr float kFanDegrees[] = {30, 60, 90, 120};

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

Vec3 Turned(Vec3 direction, float degrees) { return Quat::Euler(0, degrees, 0) * direction; }

bool PartOf(const GameObject& object, const GameObject* root) {
    return root && (&object == root || object.transform().IsChildOf(root->transform()));
}

}  // namespace

bool StraightSteering::Clear(const GameObject& walker, Vec3 direction, float distance,
                             const GameObject* goalObject) const {
    PhysicsWorld& physics = walker.game().physics();
    const Vec3 base = walker.transform().position();
    for (const float height : kProbeHeights) {
        const auto hit = physics.Raycast(base + Vec3{0, height, 0}, direction, distance);
        if (hit && hit->gameObject && !PartOf(*hit->gameObject, &walker) && !PartOf(*hit->gameObject, goalObject))
            return false;
    }
    return true;
}

Vec3 StraightSteering::Direction(const GameObject& walker, Vec3 goal, const GameObject* goalObject) {
    const Vec3 offset = Flat(goal - walker.transform().position());
    const float distance = offset.Length();
    if (distance < kArrived) return {};
    const Vec3 straight = offset / distance;
    const float probe = std::min(lookAhead, distance);
    if (Clear(walker, straight, probe, goalObject)) return straight;
    for (const float degrees : kFanDegrees)
        for (const int side : {side_, -side_}) {
            const Vec3 aside = Turned(straight, side * degrees);
            if (Clear(walker, aside, lookAhead, goalObject)) {
                side_ = side;
                return aside;
            }
        }
    return Turned(straight, side_ * 150.0f);  // boxed in: back out the way it keeps turning
}

}  // namespace ms
