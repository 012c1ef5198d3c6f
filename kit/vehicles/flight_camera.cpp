#include "kit/vehicles/flight_camera.hpp"

#include "engine/core/time.hpp"
#include "kit/vehicles/chase_view.hpp"

namespace ms {

void FlightCamera::LateUpdate() {
    if (!target) return;
    MoveCamera(transform(), ChasePose(target->transform(), height, distance, lookHeight), smooth,
               time().deltaTime);
}

}  // namespace ms
