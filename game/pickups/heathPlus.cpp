/*
 * Sets the touching player's health to the full value and uses the pickup up.
 */
#include "game/pickups/heathPlus.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"
#include "kit/character/health_status.hpp"

namespace ms {

void heathPlus::OnTriggerEnter(Collider& other) {
    if (IsRemoved() || !pickups::Tagged(other.gameObject(), "Player")) return;
    // Health is set, not added to, so 30 and 110 both become 120; a player without a HealthStatus
    // still uses up the pickup.
    if (HealthStatus* health = HealthStatus::Of(other.gameObject())) health->SetHealth(kFullHealth);
    game().Destroy(gameObject());
}

void RegisterheathPlus(Registry& registry) { registry.Class<heathPlus>("heathPlus"); }

}  // namespace ms
