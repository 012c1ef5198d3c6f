#include "kit/minimap/mini_map.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include <algorithm>

#include "engine/render/overlay.hpp"
#include "engine/ui/reserved_area.hpp"
#include "kit/minimap/map_drawing.hpp"

namespace ms {

std::vector<MapBlip> MiniMap::Blips() const {
    if (!target) return {};
    std::vector<const MiniMapMarker*> markers;
    for (const auto& object : game().objects())
        if (object && object->activeInHierarchy())
            for (const MiniMapMarker* marker : object->GetComponents<MiniMapMarker>()) markers.push_back(marker);
    return PlaceBlips(target->transform(), range, markers);
}

void MiniMap::OnGUI() {
    Overlay* overlay = Overlay::Current(game());
    if (!overlay || !target) return;
    for (const Ref<GameObject>& panel : coveredBy)
        if (panel && panel->activeInHierarchy()) return;
    // In the safe area, and on a portrait screen below the top banner's band, which spans its width there.
    const ScreenSize screen = overlay->screen();
    ScreenRect area = SafeRect(game().Shared<SafeAreaInsets>(), screen);
    if (IsPortrait(screen)) {
        const float scale = std::min(area.width / 720, area.height / 1280);
        const float band = (kBannerSize.y + 15) * scale;
        area.y += band;
        area.height -= band;
    }
    ScreenRect map = MiniMapRect({area.width, area.height}, diameter, margin);
    map.x += area.x;
    map.y += area.y;
    DrawMiniMap(*overlay, map, iconSize * map.width, Blips());
}

void MiniMapMarker::Awake() {
    if (!target) target = &gameObject();
}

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
