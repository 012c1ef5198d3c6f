#pragma once
// An objective reached by the player that counts a second after the entry
// (the collider goes off at once), and is removed a second after that.
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class Add_Enemy1 : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Taken();
    bool taken_ = false;
};

}  // namespace ms
