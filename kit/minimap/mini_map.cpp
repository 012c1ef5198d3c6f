#include "kit/minimap/mini_map.hpp"

#include "engine/content/registry.hpp"

namespace ms {

bool MiniMapMarker::Visible() const { return isActiveAndEnabled() && target && target->activeInHierarchy(); }

MS_REGISTER_TYPES(RegisterMiniMap) {
    registry.Class<MiniMap>("MiniMap")
        .Field("target", &MiniMap::target)
        .Field("range", &MiniMap::range)
        .Op("SetTarget", &MiniMap::SetTarget);
    registry.Class<MiniMapMarker>("MiniMapMarker")
        .Field("target", &MiniMapMarker::target)
        .Field("icon", &MiniMapMarker::icon)
        .Field("size", &MiniMapMarker::size)
        .ReadOnly("visible", &MiniMapMarker::Visible);
}

}  // namespace ms
