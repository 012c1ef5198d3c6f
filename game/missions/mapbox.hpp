#pragma once
// A place that releases its enemy group (`Enemies`) when the player arrives; it counts nothing.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class mapbox : public Behaviour {
public:
    Ref<GameObject> Enemies;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
