#pragma once
// A power orb: the player touching it gets one more charge of the robot's
// power (the attack controller's Power_Count). The orb's mini-map marker lets
// go of it, its box collider is switched off at once so it pays once, and it
// is removed 1 s later.
#include "engine/core/component.hpp"

namespace ms {

class PowerAdd : public Behaviour {
public:
    static constexpr double kRemoveAfter = 1;

    void OnTriggerEnter(Collider& other) override;

private:
    bool taken_ = false;
};

}  // namespace ms
