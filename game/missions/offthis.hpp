#pragma once
// A woman held by an enemy: the enemy is hidden until the player arrives;
// then, a second later, the enemy appears and the woman is gone; the trigger
// switches itself off 3 s after that. Counts nothing.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class offthis : public Behaviour {
public:
    Ref<GameObject> Enemy, Woman;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Arrived();
    bool entered_ = false;
};

}  // namespace ms
