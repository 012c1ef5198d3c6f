/*
 * Lets the player swap the weapon in hand for a pickup in reach. Entering a pickup's trigger
 * stores its number, position and object in the fields; pick later reads those fields, so it acts
 * on the last weapon entered. The trigger handlers also show and hide the Pick button.
 */
#include "game/pickups/Weapon_handling.hpp"

#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"
#include "game/pickups/Weapon_Number.hpp"

namespace ms {

void Weapon_handling::Start() {
    SetActive(Weapon1, false);
    SetActive(Weapon2, false);
    SetActive(Weapon3, false);
}

void Weapon_handling::Update() { log().Info(std::to_string(WeaponNumber)); }

void Weapon_handling::OnTriggerEnter(Collider& other) {
    GameObject& weapon = other.gameObject();
    if (!pickups::Tagged(weapon, "Weapon")) return;
    SetActive(Pick, true);
    WeaponPosition = weapon.transform().localPosition;
    // A pickup without a Weapon_Number leaves the number from the previous pickup in place.
    if (const Weapon_Number* number = weapon.GetComponent<Weapon_Number>()) WeaponNumber = number->Number;
    CurrentWeapon = &weapon;
}

// Shows the button again while a weapon is still in reach, because OnTriggerExit hides it for
// whatever collider leaves, weapon or not.
void Weapon_handling::OnTriggerStay(Collider& other) {
    if (pickups::Tagged(other.gameObject(), "Weapon")) SetActive(Pick, true);
}

void Weapon_handling::OnTriggerExit(Collider&) { SetActive(Pick, false); }

void Weapon_handling::pick() {
    log().Info(holdWeapon ? "True" : "False");
    const Ref<GameObject> held[] = {Weapon1, Weapon2, Weapon3};
    const Ref<GameObject> templates[] = {Instenatiate1, Instenatiate2, Instenatiate3};
    // Numbers outside 1 to 3 end here, before they can index the arrays; that includes the initial
    // 0, when no weapon has been met yet.
    if (WeaponNumber < 1 || WeaponNumber > 3) return;
    const int n = WeaponNumber - 1;
    holdWeapon = true;
    // Number 2 gives n = 1, so Weapon2 is switched on and Weapon1 and Weapon3 off.
    for (int i = 0; i < 3; ++i) SetActive(held[i], i == n);
    // The pickup is hidden, not destroyed, so CurrentWeapon still refers to it.
    SetActive(CurrentWeapon, false);
    if (!holdWeapon) return;
    SetActive(held[n], true);
    if (templates[n]) game().Instantiate(*templates[n], WeaponPosition, Quat::Identity());
}

void RegisterWeapon_handling(Registry& registry) {
    registry.Class<Weapon_handling>("Weapon_handling")
        .Field("Weapon1", &Weapon_handling::Weapon1)
        .Field("Weapon2", &Weapon_handling::Weapon2)
        .Field("Weapon3", &Weapon_handling::Weapon3)
        .Field("holdWeapon", &Weapon_handling::holdWeapon)
        .Field("WeaponNumber", &Weapon_handling::WeaponNumber)
        .Field("WeaponPosition", &Weapon_handling::WeaponPosition)
        .Field("Pick", &Weapon_handling::Pick)
        .Field("CurrentWeapon", &Weapon_handling::CurrentWeapon)
        .Field("Instenatiate1", &Weapon_handling::Instenatiate1)
        .Field("Instenatiate2", &Weapon_handling::Instenatiate2)
        .Field("Instenatiate3", &Weapon_handling::Instenatiate3)
        .Op("pick", &Weapon_handling::pick);
}

}  // namespace ms
