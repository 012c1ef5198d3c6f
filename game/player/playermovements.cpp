/*
 * Carries a drag from pointer events to physics: OnPointerDown sets `draging`, Update clears it on
 * release, and FixedUpdate applies torque while it is set.
 */
#include "game/player/playermovements.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace ms {

void playermovements::Start() {
    if (!rb) rb = GetComponent<Rigidbody>();
}

void playermovements::OnPointerDown() { draging = true; }

// The release is read from the global input and not from an event on the model, so a drag also
// ends when the pointer has left it.
void playermovements::Update() {
    // The primary pointer: the mouse's left button ("Fire1") or a finger.
    if (game().input().GetButtonUp("Fire1") || game().input().GetButtonUp("Pointer")) draging = false;
}

void playermovements::FixedUpdate() {
    if (!draging || !rb) return;
    const float x = game().input().GetAxis("Mouse X");
    // With x = 2, `speed` 100 and a step of 0.02 s the torque is -4 about y.
    rb->AddTorque(Vec3{0, -1, 0} * (x * speed * time().fixedDeltaTime));
}

void Registerplayermovements(Registry& registry) {
    registry.Class<playermovements>("playermovements")
        .Field("rb", &playermovements::rb)
        .Field("draging", &playermovements::draging)
        .Field("speed", &playermovements::speed);
}

}  // namespace ms
