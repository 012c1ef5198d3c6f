#pragma once
// Steers the beast's shots along the marker tagged "Lion".
#include "game/player/ShotMover.hpp"

namespace ms {

class Lion_Move : public ShotMover {
public:
    Lion_Move() : ShotMover("Lion") {}
};

}  // namespace ms
