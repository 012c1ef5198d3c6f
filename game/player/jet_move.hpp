#pragma once
// Steers the drone's and the helicopter's shots along the marker tagged "JetMove".
#include "game/player/ShotMover.hpp"

namespace ms {

class jet_move : public ShotMover {
public:
    jet_move() : ShotMover("JetMove") {}
};

}  // namespace ms
