/*
 * Follows a bike: LateUpdate hands MoveCamera a chase pose taken from the target's transform.
 * Without a target, the stored index picks one from `bikes`.
 */
#include "kit/vehicles/bike_camera.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "kit/vehicles/chase_view.hpp"

namespace ms {

void BikeCamera::TakeBikeInPlay() {
    // The fallback is bike 0; an index outside `bikes` leaves `target` as it was.
    const int robot = store().GetInt(kRobotKey, 0);
    if (robot >= 0 && robot < static_cast<int>(bikes.size())) target = bikes[static_cast<std::size_t>(robot)];
}

void BikeCamera::Start() {
    if (!target) TakeBikeInPlay();
}

void BikeCamera::LateUpdate() {
    // Tried again each frame until a target is found; one already set is kept.
    if (!target) TakeBikeInPlay();
    if (!target) return;
    MoveCamera(transform(), ChasePose(target->transform(), height, distance, kLookHeight), smooth,
               time().deltaTime);
}

void RegisterBikeCamera(Registry& registry) {
    registry.Class<BikeCamera>("BikeCamera")
        .Field("target", &BikeCamera::target)
        .Field("bikes", &BikeCamera::bikes)
        .Field("height", &BikeCamera::height)
        .Field("distance", &BikeCamera::distance)
        .Field("smooth", &BikeCamera::smooth)
        .Op("SetTarget", &BikeCamera::SetTarget);
}

}  // namespace ms
