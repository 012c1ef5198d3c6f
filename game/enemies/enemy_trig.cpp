/*
 * Kills enemies and tagged scenery that enter the trigger, by way of their health status; objects
 * without one are left alone.
 */
#include "game/enemies/enemy_trig.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "kit/character/health_status.hpp"

namespace ms {

// The flag belongs to the class, not to one object, so each zone that starts clears it for all of
// them.
void enemy_trig::Start() { game().Shared<enemy_trigShared>().enemy_trigg = false; }

void enemy_trig::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.CompareTag("Enemy") && !o.CompareTag("Environment")) return;
    if (auto* health = o.GetComponent<HealthStatus>()) health->Die();
}

void Registerenemy_trig(Registry& registry) {
    registry.Class<enemy_trig>("enemy_trig");
    registry.Shared<enemy_trigShared>("enemy_trig").Field("enemy_trigg", &enemy_trigShared::enemy_trigg);
}

}  // namespace ms
