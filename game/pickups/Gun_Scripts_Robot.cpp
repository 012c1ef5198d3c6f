/*
 * At the start the enemies and two buttons are hidden and four attack buttons are locked. The
 * player's touch undoes the lock, releases the enemies and removes the pickup. The two hidden
 * buttons are not shown again here.
 */
#include "game/pickups/Gun_Scripts_Robot.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"

namespace ms {

// Locking means not interactable, hence the negation. A button left unset is skipped by
// `SetInteractable`, so a level need not fill all four.
void Gun_Scripts_Robot::SetLocked(bool locked) {
    for (const Ref<GameObject>* b : {&button_int, &missile_btn, &JumpAttack_btn, &missileText_Btn})
        pickups::SetInteractable(*b, !locked);
}

void Gun_Scripts_Robot::Start() {
    SetActive(Enemies, false);
    SetLocked(true);
    SetActive(drone_btn, false);
    SetActive(Car_btn, false);
}

void Gun_Scripts_Robot::OnTriggerEnter(Collider& other) {
    // Guards against a second player collider in the frame in which the pickup is already marked
    // for removal.
    if (IsRemoved() || !pickups::Tagged(other.gameObject(), "Player")) return;
    // With the default argument only the marker's target is dropped; its icon stays.
    pickups::ClearMarker(gameObject());
    SetLocked(false);
    SetActive(Enemies, true);
    game().Destroy(gameObject());
}

void RegisterGun_Scripts_Robot(Registry& registry) {
    registry.Class<Gun_Scripts_Robot>("Gun_Scripts_Robot")
        .Field("button_int", &Gun_Scripts_Robot::button_int)
        .Field("missile_btn", &Gun_Scripts_Robot::missile_btn)
        .Field("JumpAttack_btn", &Gun_Scripts_Robot::JumpAttack_btn)
        .Field("missileText_Btn", &Gun_Scripts_Robot::missileText_Btn)
        .Field("drone_btn", &Gun_Scripts_Robot::drone_btn)
        .Field("Car_btn", &Gun_Scripts_Robot::Car_btn)
        .Field("Enemies", &Gun_Scripts_Robot::Enemies);
}

}  // namespace ms
