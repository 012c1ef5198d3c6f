/*
 * Turns world positions into map space by undoing the centre's yaw and dividing by the range.
 */
#include "kit/minimap/map_blips.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {

std::vector<MapBlip> PlaceBlips(const Transform& centre, float range, const std::vector<const MiniMapMarker*>& markers) {
    std::vector<MapBlip> blips;
    // Also keeps the division below from meeting zero.
    if (range <= 0) return blips;
    const float centreYaw = centre.eulerAngles().y;
    const Quat toMap = Quat::Euler(0, -centreYaw, 0);
    for (const MiniMapMarker* marker : markers) {
        if (!marker || !marker->Visible()) continue;
        const Transform& marked = marker->target->transform();
        if (&marked == &centre) continue;
        const Vec3 local = toMap * (marked.position() - centre.position());
        // A marker 10 m straight ahead lands at (0, 0.25) when the range is 40.
        const float x = local.x / range, y = local.z / range;
        if (x * x + y * y > 1) continue;
        // Adding 360 first avoids negative results: 10 - 350 becomes 20, not -340.
        const float heading = std::fmod(marked.eulerAngles().y - centreYaw + 360.0f, 360.0f);
        blips.push_back({x, y, heading, marker->icon, marker->size});
    }
    return blips;
}

}  // namespace ms
