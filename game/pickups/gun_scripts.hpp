#pragma once
// A gun pickup. Until the player takes it, its enemy group waits switched off
// and the attack button `button_int` is locked; the other attack buttons are
// hidden (and stay hidden). Taking it unlocks the button, lets the enemies
// loose, stops its mini-map marker and removes the pickup.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class gun_scripts : public Behaviour {
public:
    Ref<GameObject> button_int, missile_btn, JumpAttack_btn, missileText_Btn, drone_btn, Car_btn;
    Ref<GameObject> Enemies;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
