#pragma once
// A power pickup: the player who takes it fires skill slot 7 of its attack trigger.
#include "engine/core/component.hpp"

namespace ms {

class crow : public Behaviour {
public:
    static constexpr int kSkillSlot = 7;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
