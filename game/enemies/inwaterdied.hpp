#pragma once
// Water: the player's form that enters it dies at once.
#include "engine/core/component.hpp"

namespace ms {

class inwaterdied : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
