#pragma once
// A skill orb: the player touching it fires skill slot 6 of the player's
// attack trigger, and the orb is taken away.
#include "engine/core/component.hpp"

namespace ms {

class power : public Behaviour {
public:
    static constexpr int kSkillSlot = 6;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
