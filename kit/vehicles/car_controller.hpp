#pragma once
// The car and tank forms' driving (see GroundVehicle). A tank turns on its
// tracks: its yaw follows the steer input at `steering` degrees per second
// whatever its speed, standing still included; a car only turns while it rolls.
#include "kit/vehicles/ground_vehicle.hpp"

namespace ms {

class CarController : public GroundVehicle {
public:
    bool isTank = false;

protected:
    float YawRate(float steerInput) const override;
};

}  // namespace ms
