/*
 * Turns the car's transform into a camera pose by view kind and applies it once per LateUpdate.
 * DesiredPose reads the target unchecked, so LateUpdate has to return first when none is set.
 */
#include "kit/vehicles/car_camera.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/time.hpp"

namespace ms {

CameraPose CarCamera::DesiredPose() const {
    const Transform& car = target->transform();
    switch (viewKind()) {
        case kHood: {
            const Vec3 eye = car.TransformPoint(hoodOffset);
            // The look point is 12 ahead and 1 down, which on level ground dips the view about 5
            // degrees below the car's forward.
            return {eye, eye + car.forward() * kHoodLookAhead + Vec3{0, -1, 0}};
        }
        case kTopDown: {
            const Vec3 base = car.position();
            // Looking straight down, the default world up would be parallel to the view, so the
            // car's forward serves as up.
            return {base + Vec3{0, topHeight, 0}, base, car.forward()};
        }
        default:
            return ChasePose(car, height, distance, kLookHeight);
    }
}

void CarCamera::LateUpdate() {
    if (!target) return;
    // The hood view is bolted to the car: easing would lag it into the bodywork.
    MoveCamera(transform(), DesiredPose(), viewKind() == kHood ? 0 : smooth, time().deltaTime);
}

void RegisterCarCamera(Registry& registry) {
    registry.Class<CarCamera>("CarCamera")
        .Field("target", &CarCamera::target)
        .Field("view", &CarCamera::view)
        .Field("viewCount", &CarCamera::viewCount)
        .Field("height", &CarCamera::height)
        .Field("distance", &CarCamera::distance)
        .Field("hoodOffset", &CarCamera::hoodOffset)
        .Field("topHeight", &CarCamera::topHeight)
        .Field("smooth", &CarCamera::smooth)
        .Op("SetTarget", &CarCamera::SetTarget)
        .Op("ChangeView", &CarCamera::ChangeView);
}

}  // namespace ms
