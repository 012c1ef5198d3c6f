#pragma once
// The shop tutorial's hand over the first robot: shown at step 0 (tested once, at start), step 2 after a touch in turn.
#include "game/player/ShopHand.hpp"

namespace ms {

class Robot_Hand : public ShopHand {
public:
    Ref<GameObject> Hand_Image;

    Robot_Hand() : ShopHand(static_cast<Ref<GameObject> ShopHand::*>(&Robot_Hand::Hand_Image), {0, 2, nullptr, false}) {}
};

}  // namespace ms
