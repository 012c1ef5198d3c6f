#pragma once
// An objective reached by the player: counts at once, leaves the mini-map and
// switches its collider off; the object is removed a second later.
#include "engine/core/component.hpp"

namespace ms {

class addEnemy : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    bool taken_ = false;
};

}  // namespace ms
