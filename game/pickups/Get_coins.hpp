#pragma once
// The smaller coin collector: a coin ("coins") shows the indicator and, 1.6 s
// later, hides it and pays 10 coins.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class Get_coins : public Behaviour {
public:
    static constexpr int kCoin = 10;
    static constexpr double kDelay = 1.6;

    Ref<GameObject> coin_image;

    void OnTriggerEnter(Collider& other) override;

private:
    Routine Pay();
};

}  // namespace ms
