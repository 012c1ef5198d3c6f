/*
 * Holds back an enemy group and an attack button until the player touches the gun. Start sets the
 * locked state and OnTriggerEnter reverses it for the button and the enemies, then destroys the
 * pickup.
 */
#include "game/pickups/gun_scripts.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "game/pickups/PickupSteps.hpp"

namespace ms {

void gun_scripts::Start() {
    SetActive(Enemies, false);
    pickups::SetInteractable(button_int, false);
    // The list holds pointers to the fields, so no references are copied just to switch the
    // objects off.
    for (const Ref<GameObject>* b : {&missile_btn, &JumpAttack_btn, &missileText_Btn, &drone_btn, &Car_btn})
        SetActive(*b, false);
}

void gun_scripts::OnTriggerEnter(Collider& other) {
    // IsRemoved turns away a second contact that arrives after the pickup has been destroyed.
    if (IsRemoved() || !pickups::Tagged(other.gameObject(), "Player")) return;
    pickups::ClearMarker(gameObject());
    pickups::SetInteractable(button_int, true);
    SetActive(Enemies, true);
    // Destroying comes last, after the marker has been cleared through this same object.
    game().Destroy(gameObject());
}

void Registergun_scripts(Registry& registry) {
    registry.Class<gun_scripts>("gun_scripts")
        .Field("button_int", &gun_scripts::button_int)
        .Field("missile_btn", &gun_scripts::missile_btn)
        .Field("JumpAttack_btn", &gun_scripts::JumpAttack_btn)
        .Field("missileText_Btn", &gun_scripts::missileText_Btn)
        .Field("drone_btn", &gun_scripts::drone_btn)
        .Field("Car_btn", &gun_scripts::Car_btn)
        .Field("Enemies", &gun_scripts::Enemies);
}

}  // namespace ms
