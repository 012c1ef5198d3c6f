#pragma once
// An ambulance of the ambulance hunts (levels 15 and 35): every hit by an attack
// effect or a missile counts one.
#include "engine/core/component.hpp"

namespace ms {

class ambulansedetroy : public Behaviour {
public:
    int firehitCount = 0;  // cleared by every hit
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
