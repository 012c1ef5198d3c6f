/*
 * Plays an attack on touch, blocks further touches while it runs, and spawns a short-lived effect
 * partway through. OnPointerDown switches off the box collider and the component, and Attack
 * switches both back on at its end, so the two must stay in step.
 */
#include "game/shop/InappAnimation.hpp"

#include "engine/anim/animator.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

void InappAnimation::OnPointerDown() {
    if (auto* animator = GetComponent<Animator>()) animator->Play("Attack23");
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    // Disabled, it takes no taps; its routine goes on (routines end only with their object).
    SetEnabled(false);
    StartRoutine(Attack());
}

Routine InappAnimation::Attack() {
    co_await Wait(1.7);
    // With either reference unset the shot is skipped, but the robot still becomes touchable
    // again.
    if (Shoot_Particel && Shoot_Position) {
        GameObject& copy = game().Instantiate(*Shoot_Particel, Shoot_Position->transform().position(), Quat::Identity());
        game().Destroy(copy, 1.0);
    }
    co_await Wait(2.0);
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
    SetEnabled(true);
}

void RegisterInappAnimation(Registry& registry) {
    registry.Class<InappAnimation>("InappAnimation")
        .Field("Shoot_Particel", &InappAnimation::Shoot_Particel)
        .Field("Shoot_Position", &InappAnimation::Shoot_Position);
}

}  // namespace ms
