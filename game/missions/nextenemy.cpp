/*
 * Finds its own marker once on waking, then checks that marker's target on each late update.
 */
#include "game/missions/nextenemy.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {

void nextenemy::Awake() { marker_ = gameObject().GetComponent<MiniMapMarker>(); }

void nextenemy::LateUpdate() {
    // An object without a marker never counts as done, so it reveals nothing.
    if (marker_ && !marker_->target) SetActive(NextEnemyOn, true);
}

void RegisterNextenemy(Registry& registry) {
    registry.Class<nextenemy>("nextenemy").Field("NextEnemyOn", &nextenemy::NextEnemyOn);
}

}  // namespace ms
