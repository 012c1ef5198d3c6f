#pragma once
// A car of the car hunts (levels 12 and 32): every hit by a weapon counts one.
#include "engine/core/component.hpp"

namespace ms {

class car_destroy_mission : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
