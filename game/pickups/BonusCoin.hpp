#pragma once
// A bonus coin: the player touching it counts toward the mission objective and
// takes it away. Its coin image is not used.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class BonusCoin : public Behaviour {
public:
    Ref<GameObject> CoinImage;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
