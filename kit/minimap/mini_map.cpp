/*
 * Connects the mini-map component, its markers and the drawing code. Markers number themselves in
 * Awake and join or leave a list shared through the game as they are enabled and disabled. On each
 * OnGUI the map, if Drawn allows, finds its place on the screen, turns the live markers into blips
 * and paints them.
 */
#include "kit/minimap/mini_map.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/reserved_area.hpp"
#include "kit/minimap/map_drawing.hpp"

namespace ms {

std::vector<MapBlip> MiniMap::Blips() const {
    if (!target) return {};
    return PlaceBlips(target->transform(), range, game().Shared<MiniMapMarkers>().live());
}

bool MiniMap::Drawn() const {
    if (!isActiveAndEnabled() || !target) return false;
    // One active panel is enough to hide the map; empty or expired references are skipped.
    for (const Ref<GameObject>& panel : coveredBy)
        if (panel && panel->activeInHierarchy()) return false;
    return true;
}

namespace {
// In the safe area, and on a portrait screen below the top banner's band, which spans its width there.
ScreenRect MapRect(const MiniMap& map, ScreenSize screen) {
    ScreenRect area = SafeRect(map.game().Shared<SafeAreaInsets>(), screen);
    if (IsPortrait(screen)) {
        // Scales from a 720x1280 reference by the tighter side: a 1080x1920 area gives 1.5, so the
        // gap of 15 under the banner becomes 22.5 pixels.
        const float scale = std::min(area.width / 720, area.height / 1280);
        const float band = (kBannerSize.y + 15) * scale;
        area.y += band;
        area.height -= band;
    }
    ScreenRect rect = MiniMapRect({area.width, area.height}, map.diameter, map.margin);
    // MiniMapRect worked as if the area began at (0, 0), so its offset is added back here.
    rect.x += area.x;
    rect.y += area.y;
    return rect;
}
}  // namespace

ScreenRect MiniMapScreenRect(const MiniMap& map, ScreenSize screen) {
    const ScreenRect rect = MapRect(map, screen);
    // Widens the square by the rim on all sides, to cover the whole of what is painted. It does
    // not ask whether the map is currently drawn.
    return {rect.x - kMiniMapRimPixels, rect.y - kMiniMapRimPixels, rect.width + 2 * kMiniMapRimPixels,
            rect.height + 2 * kMiniMapRimPixels};
}

void MiniMap::OnGUI() {
    Overlay* overlay = Overlay::Current(game());
    if (!overlay || !Drawn()) return;
    const ScreenRect map = MapRect(*this, overlay->screen());
    // iconSize is a share of the map's width, so icons grow and shrink with the map.
    DrawMiniMap(*overlay, map, iconSize * map.width, Blips());
}

void MiniMapMarker::Awake() {
    if (!target) target = &gameObject();
    // Join sorts by this number, so Awake has to come before the first OnEnable.
    woken_ = ++game().Shared<MiniMapMarkers>().woken_;
}

void MiniMapMarker::OnEnable() { game().Shared<MiniMapMarkers>().Join(*this); }

void MiniMapMarker::OnDisable() { game().Shared<MiniMapMarkers>().Leave(*this); }

void MiniMapMarkers::Join(MiniMapMarker& marker) {
    // Keeps the list in waking order even after a marker was switched off: if 2 leaves 1, 2, 3 and
    // returns, it goes back in before 3.
    const auto at = std::upper_bound(live_.begin(), live_.end(), marker.woken_,
                                     [](std::uint64_t woken, const MiniMapMarker* m) { return woken < m->woken_; });
    // The list holds a plain pointer and does not own the marker, so the marker must leave before
    // it is destroyed.
    live_.insert(at, &marker);
}

void MiniMapMarkers::Leave(const MiniMapMarker& marker) { std::erase(live_, &marker); }

// Both sides count: the marker itself must be enabled, and the target, which may be another
// object, must exist and be active.
bool MiniMapMarker::Visible() const { return isActiveAndEnabled() && target && target->activeInHierarchy(); }

void RegisterMiniMap(Registry& registry) {
    registry.Class<MiniMap>("MiniMap")
        .Field("target", &MiniMap::target)
        .Field("range", &MiniMap::range)
        .Field("diameter", &MiniMap::diameter)
        .Field("margin", &MiniMap::margin)
        .Field("iconSize", &MiniMap::iconSize)
        .Field("coveredBy", &MiniMap::coveredBy)
        .Op("SetTarget", &MiniMap::SetTarget);
}

void RegisterMiniMapMarker(Registry& registry) {
    registry.Class<MiniMapMarker>("MiniMapMarker")
        .Field("target", &MiniMapMarker::target)
        .Field("icon", &MiniMapMarker::icon)
        .Field("size", &MiniMapMarker::size)
        .ReadOnly("visible", &MiniMapMarker::Visible);
}

}  // namespace ms
