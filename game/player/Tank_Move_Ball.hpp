#pragma once
// Steers the tank's shells along the marker tagged "tank_direction".
#include "game/player/ShotMover.hpp"

namespace ms {

class Tank_Move_Ball : public ShotMover {
public:
    Tank_Move_Ball() : ShotMover("tank_direction") {}
};

}  // namespace ms
