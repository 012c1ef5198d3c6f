/*
 * Takes health from its character at each energy plane contact and starts the death once. It needs
 * a HealthStatus on the same object; without one a hit has no effect.
 */
#include "game/pickups/parical_health.hpp"

#include "engine/anim/animator.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"
#include "kit/character/health_status.hpp"

namespace ms {

void parical_health::OnTriggerEnter(Collider& other) {
    if (!pickups::Tagged(other.gameObject(), "E_Plane")) return;
    HealthStatus* status = GetComponent<HealthStatus>();
    if (!status) return;
    // Health is lowered directly: the death below is this class's, run once.
    status->health -= kDamage;
    // The animation is optional: a character without an Animator still loses health and can die.
    if (Animator* anim = gameObject().GetComponentInChildren<Animator>()) anim->Play("KB_Hit_m_LowLeft_Weak");
    // From 120 health, 17 hits leave 1 and the 18th leaves -6, which runs Die. The flag is cleared
    // before the call, so a further hit cannot run it again.
    if (status->health <= 0 && deathCheck) {
        deathCheck = false;
        status->Die();
    }
}

void Registerparical_health(Registry& registry) {
    registry.Class<parical_health>("parical_health").Field("deathCheck", &parical_health::deathCheck);
}

}  // namespace ms
