/*
 * Turns the two input axes into a force on one rigidbody per frame, once Start has settled which
 * body that is.
 */
#include "game/player/ballrotate.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"

namespace ms {

void ballrotate::Start() {
    // A body set beforehand wins over the object's own.
    if (!rb) rb = GetComponent<Rigidbody>();
}

void ballrotate::Update() {
    if (!rb) return;
    const Input& input = game().input();
    // With `speed` 20, a horizontal input of 0.5 pushes with 10 along x.
    rb->AddForce(Vec3{input.GetAxis("Horizontal"), 0, input.GetAxis("Vertical")} * speed);
}

void Registerballrotate(Registry& registry) {
    registry.Class<ballrotate>("ballrotate")
        .Field("speed", &ballrotate::speed)
        .Field("rb", &ballrotate::rb);
}

}  // namespace ms
