#pragma once
// Where the player's plain shots fly, as the autoplay bot has seen them fly:
// along the shooter's facing, or in one fixed world direction whatever the
// facing. Kept across the missions of a campaign; each sighting of a fresh
// shot updates it.
#include "engine/core/math.hpp"

namespace ms {

struct ShotAim {
    bool followsFacing = true;
    Vec3 fixedDirection{0, 0, 1};
    int sightings = 0;
};

}  // namespace ms
