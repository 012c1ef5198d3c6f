/*
 * Keeps a character's health and its dead flag in step. Damage and Die, and SetHealth with a value
 * of 0 or less, end in HandleDeath, which reports the death to CharacterEvents and then spawns the
 * effects if the character was still alive. SetHealth with a positive value clears the flag, so a
 * later death spawns them again.
 */
#include "kit/character/health_status.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "kit/character/character_events.hpp"

namespace ms {

void HealthStatus::Damage(int amount) {
    // Without the sign check a negative amount would raise health past the limit that Heal keeps.
    if (dead_ || amount <= 0) return;
    // Stops at zero: 50 damage on 30 health leaves 0, not -20.
    health = std::max(0, health - amount);
    if (health <= 0) HandleDeath();
}

void HealthStatus::Die() {
    health = 0;
    HandleDeath();
}

void HealthStatus::SetHealth(int value) {
    if (value <= 0) {
        Die();
        return;
    }
    // Stored as given, without clamping to maxHealth.
    health = value;
    dead_ = false;
}

void HealthStatus::Heal(int amount) {
    // Health alone must not rise while dead_ is set; bringing a character back is left to
    // SetHealth.
    if (dead_ || amount <= 0) return;
    health = std::min(maxHealth, health + amount);
}

HealthStatus* HealthStatus::Of(const GameObject& object) { return object.GetComponentInParent<HealthStatus>(); }

void HealthStatus::HandleDeath() {
    // Read before dead_ is set, or no death would count as the first. Calling Die on a dead
    // character still counts and reports a request but spawns nothing.
    const bool firstTime = !dead_;
    dead_ = true;
    ++deathRequests_;
    CharacterEvents::Of(game()).ReportDeath(*this);
    if (firstTime) SpawnDeathEffects();
}

void HealthStatus::SpawnDeathEffects() {
    Game& g = game();
    const Vec3 at = transform().position();
    if (deathBody)
        g.Instantiate(*deathBody, at, transform().rotation());
    else
        log().Info("This Object didn't assign the Death Body");
    if (deathEffect) {
        // The height is an absolute world y, so the effect ignores how high the character stood; x
        // and z are the character's.
        GameObject& effect =
            g.Instantiate(*deathEffect, {at.x, kDeathEffectHeight, at.z}, deathEffect->transform().rotation());
        g.Destroy(effect, kDeathEffectSeconds);
    }
    if (coinPrefab) g.Instantiate(*coinPrefab, {at.x, kCoinHeight, at.z}, coinPrefab->transform().rotation());
}

void RegisterHealthStatus(Registry& registry) {
    registry.Class<HealthStatus>("HealthStatus")
        .Field("health", &HealthStatus::health)
        .Field("maxHealth", &HealthStatus::maxHealth)
        .Field("death_check", &HealthStatus::death_check)
        .Field("deathBody", &HealthStatus::deathBody)
        .Field("deathEffect", &HealthStatus::deathEffect)
        .Field("coinPrefab", &HealthStatus::coinPrefab)
        .ReadOnly("dead", &HealthStatus::dead)
        .ReadOnly("deathRequests", &HealthStatus::deathRequests)
        .Op("Damage", &HealthStatus::Damage)
        .Op("Die", &HealthStatus::Die)
        .Op("SetHealth", &HealthStatus::SetHealth)
        .Op("Heal", &HealthStatus::Heal);
}

}  // namespace ms
