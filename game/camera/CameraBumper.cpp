#include "game/camera/CameraBumper.hpp"

#include <algorithm>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/camera/DetectionTrigger.hpp"

namespace ms {

namespace {
// How far short of an obstacle's surface the camera stops when its move would take it inside.
constexpr float kSkin = 0.05f;
}  // namespace

void CameraBumper::Ignore(GameObject& object) {
    if (std::none_of(ourIgnores.begin(), ourIgnores.end(), [&](const Ref<GameObject>& o) { return o == &object; }))
        ourIgnores.emplace_back(&object);
}

void CameraBumper::StopIgnoring(const GameObject& object) {
    std::erase_if(ourIgnores, [&](const Ref<GameObject>& o) { return !o || o.get() == &object; });
}

bool CameraBumper::RayHit(Game& game, Transform& target) {
    const Vec3 origin = target.TransformPoint(offset);
    auto found = game.physics().Raycast(origin, -target.forward(), distanceCheck);
    if (!found || found->gameObject->transform().IsChildOf(target)) return false;
    hit = {found->point, found->normal, found->distance, found->gameObject};
    return true;
}

DetectionTrigger& CameraBumper::Trigger(Game& game) {
    if (!ourBumper) ourBumper = &game.CreateObject("Bumper");
    if (!ourDetectionTrigger) {
        ourDetectionTrigger = ourBumper->GetComponent<DetectionTrigger>();
        if (!ourDetectionTrigger) ourDetectionTrigger = &ourBumper->AddComponent<DetectionTrigger>();
    }
    return *ourDetectionTrigger;
}

bool CameraBumper::IsBumperHit(Game& game, Transform& target) {
    switch (collisionType) {
        case CollisionType::None: return false;
        case CollisionType::Raycast: return RayHit(game, target);
        case CollisionType::Collider: {
            DetectionTrigger& trigger = Trigger(game);
            ourBumper->transform().SetPosition(target.position() + offset - target.forward());
            trigger.ourIgnores = ourIgnores;
            trigger.ourIgnoreTypes = ourIgnoreTypes;
            if (!trigger.FirstObstacle()) return false;
            if (!RayHit(game, target)) hit = {ourBumper->transform().position(), -target.forward(), 1, nullptr};
            return true;
        }
    }
    return false;
}

Vec3 CameraBumper::UpdatePosition(Game& game, Transform& target, Vec3 wanted, float t) {
    if (!IsBumperHit(game, target)) return wanted;
    const float blend = std::clamp(t, 0.0f, 1.0f);
    const float low = hit.point.y + newCameraHeight;
    return {hit.point.x, low + (wanted.y - low) * blend, hit.point.z};
}

Vec3 CameraBumper::KeepOut(Game& game, Transform& target, Vec3 position) const {
    if (collisionType == CollisionType::None) return position;
    const Vec3 origin = target.TransformPoint(offset);
    const Vec3 toCamera = position - origin;
    const float length = toCamera.Length();
    if (length <= kSkin) return position;
    const Vec3 direction = toCamera / length;
    auto found = game.physics().Raycast(origin, direction, length);
    if (!found || found->gameObject->transform().IsChildOf(target) || found->distance >= length - kSkin)
        return position;
    for (const Ref<GameObject>& ignored : ourIgnores)
        if (ignored && found->gameObject->transform().IsChildOf(ignored->transform())) return position;
    return origin + direction * std::max(found->distance - kSkin, 0.0f);
}

}  // namespace ms
