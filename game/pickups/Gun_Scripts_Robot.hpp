#pragma once
// A gun pickup of the robot missions: like gun_scripts, but four attack
// buttons are locked (not hidden) until the pickup is taken, and only the drone
// and car buttons are hidden.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Gun_Scripts_Robot : public Behaviour {
public:
    Ref<GameObject> button_int, missile_btn, JumpAttack_btn, missileText_Btn, drone_btn, Car_btn;
    Ref<GameObject> Enemies;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SetLocked(bool locked);
};

}  // namespace ms
