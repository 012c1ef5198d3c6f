/*
 * The shared NOK count is compared with IconOff once per frame until they match; on_time then
 * latches and ends the checks. A marker is cleared by emptying its target, while the marker
 * component stays on its object.
 */
#include "game/enemies/IconDestroy.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {

namespace {
void ClearMarker(const Ref<GameObject>& o) {
    if (!o) return;
    if (auto* marker = o->GetComponent<MiniMapMarker>()) marker->target = nullptr;
}
}  // namespace

void IconDestroy::LateUpdate() {
    // The match is exact: with IconOff at 3, a count of 2 or 4 clears nothing.
    if (on_time || game().Shared<GameHandlerShared>().NOK != IconOff) return;
    ClearMarker(Bottle1);
    ClearMarker(Health);
    on_time = true;
}

void RegisterIconDestroy(Registry& registry) {
    registry.Class<IconDestroy>("IconDestroy")
        .Field("Bottle1", &IconDestroy::Bottle1)
        .Field("Health", &IconDestroy::Health)
        .Field("IconOff", &IconDestroy::IconOff)
        .Field("on_time", &IconDestroy::on_time);
}

}  // namespace ms
