/*
 * Shows a single enemy after a fixed delay.
 */
#include "game/missions/level1condition.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"

namespace ms {

// The delay counts from the moment this component is enabled, not from a kill count.
void level1condition::OnEnable() { StartRoutine(Release()); }

Routine level1condition::Release() {
    co_await Wait(kReleaseAfter);
    SetActive(Enemy, true);
}

void RegisterLevel1condition(Registry& registry) {
    registry.Class<level1condition>("level1condition").Field("Enemy", &level1condition::Enemy);
}

}  // namespace ms
