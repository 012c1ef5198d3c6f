/*
 * Keeps no state between frames beyond the camera's own transform: each LateUpdate builds a fresh
 * chase pose and eases from wherever the camera stands, so a new target is approached gradually
 * unless smooth is 0.
 */
#include "kit/vehicles/flight_camera.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/time.hpp"
#include "kit/vehicles/chase_view.hpp"

namespace ms {

void FlightCamera::LateUpdate() {
    if (!target) return;
    MoveCamera(transform(), ChasePose(target->transform(), height, distance, lookHeight), smooth,
               time().deltaTime);
}

void RegisterFlightCamera(Registry& registry) {
    registry.Class<FlightCamera>("FlightCamera")
        .Field("target", &FlightCamera::target)
        .Field("height", &FlightCamera::height)
        .Field("distance", &FlightCamera::distance)
        .Field("lookHeight", &FlightCamera::lookHeight)
        .Field("smooth", &FlightCamera::smooth)
        .Op("SetTarget", &FlightCamera::SetTarget);
}

}  // namespace ms
