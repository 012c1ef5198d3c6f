/*
 * Once a frame, LateUpdate settles on a target, turns the look input into orbit, asks
 * DesiredPosition for the place behind that target, moves there and finally aims. The steps build
 * on one another: the place needs the new orbit, and the aim needs the new position.
 */
#include "kit/character/follow_camera.hpp"

#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "kit/character/character_events.hpp"

namespace ms {

void FollowCamera::SetTarget(Ref<GameObject> newTarget) {
    target = std::move(newTarget);
    // Makes the next LateUpdate jump to the new target instead of gliding across from the old one.
    placed_ = false;
}

Vec3 FollowCamera::DesiredPosition() const {
    const Transform& t = target->transform();
    const float yaw = t.eulerAngles().y + orbitYaw;
    // With no yaw, a target at the origin and the default distances this gives (0, 4, -8).
    return t.position() + Quat::Euler(0, yaw, 0) * Vec3{0, 0, -distance} + Vec3{0, height, 0};
}

void FollowCamera::LateUpdate() {
    if (!target && !CharacterEvents::Of(game()).FollowHeld()) {
        if (GameObject* player = game().FindWithTag("Player")) SetTarget(player);
    }
    if (!target) return;

    // fmod keeps the angle within one turn either way, so long dragging does not wear down float
    // precision.
    orbitYaw = std::fmod(orbitYaw + game().input().GetAxis("Mouse X") * orbitSpeed, 360.0f);
    const Vec3 desired = DesiredPosition();
    const float dt = time().deltaTime;
    if (!placed_ || smooth <= 0) {
        transform().SetPosition(desired);
        placed_ = true;
    } else {
        // Exponential easing covers the same share of the gap per second at any frame rate: smooth
        // 6 at 60 frames per second closes about 9.5% a frame.
        const float blend = 1.0f - std::exp(-smooth * dt);
        transform().SetPosition(Lerp(transform().position(), desired, blend));
    }
    transform().LookAt(target->transform().position() + Vec3{0, kLookHeight, 0});
}

void RegisterFollowCamera(Registry& registry) {
    registry.Class<FollowCamera>("FollowCamera")
        .Field("target", &FollowCamera::target)
        .Field("height", &FollowCamera::height)
        .Field("distance", &FollowCamera::distance)
        .Field("smooth", &FollowCamera::smooth)
        .Field("orbitSpeed", &FollowCamera::orbitSpeed)
        .Field("orbitYaw", &FollowCamera::orbitYaw)
        .Op("SetTarget", &FollowCamera::SetTarget);
}

}  // namespace ms
