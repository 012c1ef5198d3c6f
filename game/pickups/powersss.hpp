#pragma once
// On the player: an orb tagged "Power" touching it fires skill slot 4 of this
// object's attack trigger, and the orb is taken away.
#include "engine/core/component.hpp"

namespace ms {

class powersss : public Behaviour {
public:
    static constexpr int kSkillSlot = 4;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
