#pragma once
// The shop tutorial's hand over the bike: shown at step 5, step 6 after a touch in turn.
#include "game/player/ShopHand.hpp"

namespace ms {

class Bike_Hand : public ShopHand {
public:
    Ref<GameObject> BBike_Hand;

    Bike_Hand() : ShopHand(static_cast<Ref<GameObject> ShopHand::*>(&Bike_Hand::BBike_Hand), {5, 6, nullptr, true}) {}
};

}  // namespace ms
