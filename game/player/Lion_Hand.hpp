#pragma once
// The shop tutorial's hand over the lion: shown at step 4, step 5 after a touch in turn.
#include "game/player/ShopHand.hpp"

namespace ms {

class Lion_Hand : public ShopHand {
public:
    Ref<GameObject> LLion_Hand;

    Lion_Hand() : ShopHand(static_cast<Ref<GameObject> ShopHand::*>(&Lion_Hand::LLion_Hand), {4, 5, "new jet anim", true}) {}
};

}  // namespace ms
