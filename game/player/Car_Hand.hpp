#pragma once
// The shop tutorial's hand over the car: shown at step 2, step 3 after a touch in turn.
#include "game/player/ShopHand.hpp"

namespace ms {

class Car_Hand : public ShopHand {
public:
    Ref<GameObject> CCar_Hand;

    Car_Hand() : ShopHand(static_cast<Ref<GameObject> ShopHand::*>(&Car_Hand::CCar_Hand), {2, 3, "carinapp", true}) {}
};

}  // namespace ms
