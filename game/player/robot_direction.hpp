#pragma once
// Steers the robot's shots along the marker tagged "tank_direction_robot".
#include "game/player/ShotMover.hpp"

namespace ms {

class robot_direction : public ShotMover {
public:
    robot_direction() : ShotMover("tank_direction_robot") {}
};

}  // namespace ms
