#pragma once
// The shop tutorial's hand over the dragon: shown at step 3, step 4 after a touch in turn.
#include "game/player/ShopHand.hpp"

namespace ms {

class Dargon_Hand : public ShopHand {
public:
    Ref<GameObject> DDragon_Hand;

    Dargon_Hand() : ShopHand(static_cast<Ref<GameObject> ShopHand::*>(&Dargon_Hand::DDragon_Hand), {3, 4, "Jet New Anim 1", true}) {}
};

}  // namespace ms
