#pragma once
// Steers the bike's shots along the marker tagged "Car_Move".
#include "game/player/ShotMover.hpp"

namespace ms {

class Car_Move : public ShotMover {
public:
    Car_Move() : ShotMover("Car_Move") {}
};

}  // namespace ms
