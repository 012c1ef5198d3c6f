#pragma once
// A power pickup: the player who takes it fires skill slot 4 of its attack trigger.
#include "engine/core/component.hpp"

namespace ms {

class wolff : public Behaviour {
public:
    static constexpr int kSkillSlot = 4;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
