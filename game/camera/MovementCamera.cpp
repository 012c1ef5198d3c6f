#include "game/camera/MovementCamera.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace ms {

void MovementCamera::Start() {
    if (target) point = target->transform().position();
}

void MovementCamera::Update() {
    const Quat turn = Quat::AngleAxis(20 * speedMove * time().deltaTime, Vec3::Up());
    Transform& self = transform();
    self.SetPosition(point + turn * (self.position() - point));
    self.SetRotation(turn * self.rotation());
}

void RegisterMovementCamera(Registry& registry) {
    registry.Class<MovementCamera>("MovementCamera")
        .Field("target", &MovementCamera::target)
        .Field("speedMove", &MovementCamera::speedMove)
        .Field("point", &MovementCamera::point);
}

}  // namespace ms
