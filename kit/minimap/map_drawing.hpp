#pragma once
// Drawing the mini-map through the overlay: a rimmed round map, the blips as
// dots (or arrows, see map_icons.hpp) kept inside its edge, and the centre's
// white arrow pointing up.
#include <vector>

#include "engine/render/overlay.hpp"
#include "engine/ui/layout.hpp"
#include "kit/minimap/map_blips.hpp"

namespace ms {

// How far the map's rim reaches out of its square, in pixels.
inline constexpr float kMiniMapRimPixels = 3;

// The map's square at the screen's top-right corner, `margin` pixels from the
// edges: `diameterShare` of the shorter side, or of the height a 16:9 screen of
// the same width has where the screen is squarer, so that the map keeps to the
// UI's size (canvases match the shorter side of a 16:9 reference).
ScreenRect MiniMapRect(ScreenSize screen, float diameterShare, float margin);

// Where a point of map space lands on the screen, for icons of `iconDiameter` pixels.
struct ScreenPoint {
    float x = 0, y = 0;
};
ScreenPoint MapToScreen(const ScreenRect& map, float iconDiameter, float x, float y);

void DrawMiniMap(Overlay& overlay, const ScreenRect& map, float iconDiameter, const std::vector<MapBlip>& blips);

}  // namespace ms
