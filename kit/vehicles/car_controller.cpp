#include "kit/vehicles/car_controller.hpp"

namespace ms {

float CarController::YawRate(float steerInput) const {
    return isTank ? steerInput * steering : GroundVehicle::YawRate(steerInput);
}

}  // namespace ms
