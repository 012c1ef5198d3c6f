#pragma once
// The shop tutorial's hand over the formula car: shown at step 1, step 2 after a touch in turn.
#include "game/player/ShopHand.hpp"

namespace ms {

class Formullah_Car_Hand : public ShopHand {
public:
    Ref<GameObject> Formulla_Car_Hand;

    Formullah_Car_Hand() : ShopHand(static_cast<Ref<GameObject> ShopHand::*>(&Formullah_Car_Hand::Formulla_Car_Hand), {1, 2, nullptr, true}) {}
};

}  // namespace ms
