#pragma once
// The health of a fighting character. Damage lowers `health`; when it is used
// up (or a script asks with Die) the death handling runs: first the game's
// death hook, every time it is asked for, then, once per life, the kit's
// death effects: the death body at the character's pose, the death effect at
// height 2.5 (removed after 2 s) and the coin at height 1.3.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class HealthStatus : public Behaviour {
public:
    static constexpr float kDeathEffectHeight = 2.5f;
    static constexpr float kCoinHeight = 1.3f;
    static constexpr double kDeathEffectSeconds = 2.0;

    int health = 120;
    int maxHealth = 120;
    bool death_check = false;  // counted as a kill; only the game's hook sets and reads it
    Ref<GameObject> deathBody;    // template
    Ref<GameObject> deathEffect;  // template
    Ref<GameObject> coinPrefab;   // template

    // Lowers health; the first time it reaches 0 the death handling runs.
    // A dead character takes no damage.
    void Damage(int amount);
    void Die();
    // A positive value on a dead character brings it back (a revive).
    void SetHealth(int value);
    // Up to maxHealth; the dead are not healed.
    void Heal(int amount);

    bool dead() const { return dead_; }
    // How often the death handling has been asked for.
    int deathRequests() const { return deathRequests_; }

    // The health status of the character an object (or collider) belongs to.
    static HealthStatus* Of(const GameObject& object);

private:
    void HandleDeath();
    void SpawnDeathEffects();

    bool dead_ = false;
    int deathRequests_ = 0;
};

}  // namespace ms
