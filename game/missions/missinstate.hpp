#pragma once
// A rescue that counts a second after the player's arrival, showing the car
// the family drives away in (`Family_CAr`); the object goes a second later.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class missinstate : public Behaviour {
public:
    Ref<GameObject> Family_CAr;

    void OnTriggerEnter(Collider& other) override;

private:
    Routine Taken();
    bool taken_ = false;
};

}  // namespace ms
