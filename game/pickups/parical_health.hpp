#pragma once
// On a character: each hit of the robot's energy plane (a collider tagged
// "E_Plane") takes 7 health and plays the hit animation; the hit that brings
// health to 0 or below runs the character's death, once.
#include "engine/core/component.hpp"

namespace ms {

class parical_health : public Behaviour {
public:
    static constexpr int kDamage = 7;

    bool deathCheck = true;

    void Start() override { deathCheck = true; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
