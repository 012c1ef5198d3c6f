#pragma once
// On the player: weapon pickups in reach show the pick-up button; picking
// puts weapon 1, 2 or 3 in the hand (hiding the other two and the pickup) and
// leaves a copy of that weapon's template where the pickup lay.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Weapon_handling : public Behaviour {
public:
    Ref<GameObject> Weapon1, Weapon2, Weapon3;  // held in the hand
    bool holdWeapon = false;
    int WeaponNumber = 0;
    Vec3 WeaponPosition;
    Ref<GameObject> Pick;
    Ref<GameObject> CurrentWeapon;  // the pickup in reach
    Ref<GameObject> Instenatiate1, Instenatiate2, Instenatiate3;  // templates

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void pick();
};

}  // namespace ms
