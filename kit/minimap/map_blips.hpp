#pragma once
// Placing markers on a heading-up round map: map space runs -1..1 across the
// map, x to the right and y up, with the centre's forward at the top.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace ms {

class MiniMapMarker;
class Transform;

struct MapBlip {
    float x = 0, y = 0;
    float heading = 0;  // degrees clockwise from the top of the map: where the marker's target faces
    std::string icon;
    float size = 1;
};

// The visible markers within `range` metres of the centre, in the markers'
// order. Markers whose target is gone or hidden, those out of range, and
// those that mark the centre itself are left out.
std::vector<MapBlip> PlaceBlips(const Transform& centre, float range, const std::vector<const MiniMapMarker*>& markers);

}  // namespace ms
