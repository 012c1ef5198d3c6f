#pragma once
// Steers the ball form's fire along the marker tagged "Tank_direction_Ball".
#include "game/player/ShotMover.hpp"

namespace ms {

class ball_direction : public ShotMover {
public:
    ball_direction() : ShotMover("Tank_direction_Ball") {}
};

}  // namespace ms
