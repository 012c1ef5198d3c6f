#pragma once
// Steers the car's shots along the marker tagged "tank_direction_car".
#include "game/player/ShotMover.hpp"

namespace ms {

class Car_direction : public ShotMover {
public:
    Car_direction() : ShotMover("tank_direction_car") {}
};

}  // namespace ms
