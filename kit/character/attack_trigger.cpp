/*
 * Fires shots from numbered slots, each with its own cool-down clock. Fire checks the slot through
 * Ready, stamps the time, then creates the shot at MuzzlePosition and launches it on behalf of
 * this object. Update feeds held input into the same path, so the player and other callers obey
 * one cool-down.
 */
#include "kit/character/attack_trigger.hpp"

#include <algorithm>
#include <limits>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "kit/character/shot_hit_status.hpp"

namespace ms {

float AttackTrigger::Cooldown(int slot) const {
    if (slot >= 0 && slot < static_cast<int>(cooldowns.size())) return cooldowns[slot];
    return defaultCooldown;
}

bool AttackTrigger::Ready(int slot) const {
    // A slot past the list has not fired yet, so it is ready. Fire itself rejects negative
    // numbers.
    if (slot < 0 || slot >= static_cast<int>(lastFired_.size())) return true;
    return Elapsed(time().time, lastFired_[slot], Cooldown(slot));
}

Vec3 AttackTrigger::MuzzlePosition() const {
    if (muzzle) return muzzle->transform().position();
    return transform().TransformPoint(kDefaultMuzzle);
}

GameObject* AttackTrigger::Fire(int slot) {
    if (slot < 0 || slot >= static_cast<int>(skills.size()) || !skills[slot] || !Ready(slot)) return nullptr;
    // Grows on demand: slot 0 makes 8 entries, slot 9 makes 10. Minus infinity puts the last shot
    // endlessly far back, so new slots start out ready.
    if (static_cast<int>(lastFired_.size()) <= slot)
        lastFired_.resize(std::max(slot + 1, kMinimumSlots), -std::numeric_limits<double>::infinity());
    lastFired_[slot] = time().time;

    Vec3 forward = transform().forward();
    GameObject& shot = game().Instantiate(*skills[slot], MuzzlePosition(), Quat::LookRotation(forward));
    if (auto* hit = shot.GetComponent<ShotHitStatus>()) hit->Launch(gameObject());
    ++shotsFired_;
    return &shot;
}

void AttackTrigger::Update() {
    if (useInput && game().input().GetButton("Fire1")) Fire(0);
}

void RegisterAttackTrigger(Registry& registry) {
    registry.Class<AttackTrigger>("AttackTrigger")
        .Field("skills", &AttackTrigger::skills)
        .Field("cooldowns", &AttackTrigger::cooldowns)
        .Field("defaultCooldown", &AttackTrigger::defaultCooldown)
        .Field("muzzle", &AttackTrigger::muzzle)
        .Field("useInput", &AttackTrigger::useInput)
        .ReadOnly("shotsFired", &AttackTrigger::shotsFired)
        .Op("Fire", &AttackTrigger::Fire);
}

}  // namespace ms
