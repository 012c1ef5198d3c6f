#pragma once
// A health pickup: the player touching it is back at full health (120).
#include "engine/core/component.hpp"

namespace ms {

class heathPlus : public Behaviour {
public:
    static constexpr int kFullHealth = 120;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
