/*
 * Chooses the yaw rate that GroundVehicle's Update applies: full steer at 70 turns a tank 70
 * degrees per second even at speed 0, where a car's rate is 0.
 */
#include "kit/vehicles/car_controller.hpp"

#include "engine/content/registry.hpp"

namespace ms {

float CarController::YawRate(float steerInput) const {
    return isTank ? steerInput * steering : GroundVehicle::YawRate(steerInput);
}

void RegisterCarController(Registry& registry) {
    GroundVehicleFields(registry.Class<CarController>("CarController"))
        .Field("isTank", &CarController::isTank);
}

}  // namespace ms
