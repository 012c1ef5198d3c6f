#pragma once
// A marker cube that only vanishes when the player arrives.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class cube_testing : public Behaviour {
public:
    Ref<GameObject> Key;  // the key it stands for; it only vanishes

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
