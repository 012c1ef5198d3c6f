/*
 * Lays out and paints the round map in screen pixels, where y grows downward. MiniMapRect gives
 * the square, MapToScreen carries map space into it, and DrawMiniMap paints in layers from the rim
 * up to the centre's arrow. Arrows are built from filled circles like the rest, so FillCircle is
 * all that is asked of the overlay.
 */
#include "kit/minimap/map_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "kit/minimap/map_icons.hpp"

namespace ms {

namespace {
constexpr Rgba kRim{1, 1, 1, 0.55f};
constexpr Rgba kGround{0.06f, 0.09f, 0.13f, 0.72f};
constexpr Rgba kCentreArrow{1, 1, 1, 1};
constexpr int kArrowDots = 4;  // dots per side of an arrow's chevron, after its tip

void Dot(Overlay& overlay, float x, float y, float diameter, Rgba color) {
    overlay.FillCircle({x - diameter / 2, y - diameter / 2, diameter, diameter}, color);
}

// A chevron of dots pointing along `heading` (degrees clockwise from up).
void Arrow(Overlay& overlay, float x, float y, float size, float heading, Rgba color) {
    const float a = heading * kDegToRad;
    // Heading 0 gives (0, -1), which is up; heading 90 gives (1, 0), which is right.
    const float fx = std::sin(a), fy = -std::cos(a);  // forward on screen (y down)
    const float rx = -fy, ry = fx;                    // right on screen
    const float tipX = x + fx * size * 0.6f, tipY = y + fy * size * 0.6f;
    // One arm for each side, both starting at the tip and running back to a tail half a size off
    // the axis.
    for (float side : {-1.0f, 1.0f}) {
        const float tailX = x - fx * size * 0.45f + rx * side * size * 0.5f;
        const float tailY = y - fy * size * 0.45f + ry * side * size * 0.5f;
        for (int step = 0; step <= kArrowDots; ++step) {
            const float t = static_cast<float>(step) / kArrowDots;
            Dot(overlay, tipX + (tailX - tipX) * t, tipY + (tailY - tipY) * t, size * 0.38f, color);
        }
    }
}
}  // namespace

ScreenRect MiniMapRect(ScreenSize screen, float diameterShare, float margin) {
    const float shorter = std::min(screen.width, screen.height), longer = std::max(screen.width, screen.height);
    // On 1920x1080 both lengths are 1080. On the squarer 1024x768 the second, 576, wins, so a
    // share of 0.25 gives 144 pixels.
    const float d = std::max(0.0f, diameterShare) * std::min(shorter, longer * 9 / 16);
    return {screen.width - margin - d, margin, d, d};
}

ScreenPoint MapToScreen(const ScreenRect& map, float iconDiameter, float x, float y) {
    // Shortened by the icon's radius so that a dot at the map's edge stays inside: a 200-pixel map
    // with 20-pixel icons reaches 90. An icon wider than the map gets 0 and sits in the middle.
    const float reach = std::max(0.0f, map.width / 2 - iconDiameter / 2);
    return {map.x + map.width / 2 + x * reach, map.y + map.height / 2 - y * reach};
}

void DrawMiniMap(Overlay& overlay, const ScreenRect& map, float iconDiameter, const std::vector<MapBlip>& blips) {
    // The wider rim goes down first and the ground over it, which leaves a ring showing around the
    // edge.
    overlay.FillCircle({map.x - kMiniMapRimPixels, map.y - kMiniMapRimPixels, map.width + 2 * kMiniMapRimPixels,
                        map.height + 2 * kMiniMapRimPixels},
                       kRim);
    overlay.FillCircle(map, kGround);
    for (const MapBlip& blip : blips) {
        const MapIconLook look = LookOfIcon(blip.icon);
        // The lower bound keeps a marker with zero or negative size visible as a small dot.
        const float diameter = iconDiameter * std::max(0.1f, blip.size);
        const ScreenPoint at = MapToScreen(map, diameter, blip.x, blip.y);
        if (look.arrow)
            Arrow(overlay, at.x, at.y, diameter * 1.4f, blip.heading, look.color);
        else
            Dot(overlay, at.x, at.y, diameter, look.color);
    }
    const ScreenPoint centre = MapToScreen(map, 0, 0, 0);
    // Drawn last to stay above the blips. Its heading is fixed at 0 because the map turns around
    // it.
    Arrow(overlay, centre.x, centre.y, iconDiameter * 2.2f, 0, kCentreArrow);
}

}  // namespace ms
