#pragma once
// A character's weapons as numbered skill slots. Fire(n) launches slot n's
// shot template from the muzzle along the character's forward, at most once
// per the slot's cool-down. A slot without a template does nothing, so the
// game may fire any slot number (pickups fire 4, 6 and 7).
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class AttackTrigger : public Behaviour {
public:
    static constexpr int kMinimumSlots = 8;
    static constexpr Vec3 kDefaultMuzzle{0, 1.5f, 1};  // in the character's space, without a muzzle object

    std::vector<Ref<GameObject>> skills;  // shot templates by slot
    std::vector<float> cooldowns;         // seconds by slot; slots past the list use defaultCooldown
    float defaultCooldown = 0.2f;
    Ref<GameObject> muzzle;  // where shots start
    // Holding "Fire1" fires slot 0 on its cool-down (the player's robot).
    bool useInput = false;

    // The shot fired, or null (empty slot, cooling down).
    GameObject* Fire(int slot);
    bool Ready(int slot) const;
    float Cooldown(int slot) const;
    Vec3 MuzzlePosition() const;

    int shotsFired() const { return shotsFired_; }

    void Update() override;

private:
    std::vector<double> lastFired_;
    int shotsFired_ = 0;
};

}  // namespace ms
