// The vehicle components as content files and scenario scripts see them.
#include "engine/content/registry.hpp"
#include "kit/vehicles/car_camera.hpp"

namespace ms {

MS_REGISTER_TYPES(RegisterVehicleTypes) {
    registry.Class<CarCamera>("CarCamera")
        .Field("target", &CarCamera::target)
        .Field("view", &CarCamera::view)
        .Field("viewCount", &CarCamera::viewCount)
        .Op("SetTarget", &CarCamera::SetTarget)
        .Op("ChangeView", &CarCamera::ChangeView);
}

}  // namespace ms
