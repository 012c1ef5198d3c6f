#pragma once
// A family to rescue: the player's arrival counts at once and shows the
// kidnapper (`Enemy`); a second later the family (`Family`) leaves with the object.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class missincom : public Behaviour {
public:
    Ref<GameObject> Enemy, Family;

    void OnTriggerEnter(Collider& other) override;

private:
    void Leave();
    bool taken_ = false;
};

}  // namespace ms
