/*
 * Kills the player on entering the trigger, through the health status on the very object that
 * entered.
 */
#include "game/enemies/inwaterdied.hpp"

#include "engine/content/registry.hpp"
#include "engine/physics/collider.hpp"
#include "kit/character/health_status.hpp"

namespace ms {

void inwaterdied::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.CompareTag("Player")) return;
    // Without a health status on that object, nothing happens.
    if (auto* health = o.GetComponent<HealthStatus>()) health->Die();
}

void Registerinwaterdied(Registry& registry) { registry.Class<inwaterdied>("inwaterdied"); }

}  // namespace ms
