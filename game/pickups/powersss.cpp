/*
 * Fires a skill slot when an orb touches this object; here the other object is the orb and is the
 * one removed.
 */
#include "game/pickups/powersss.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"
#include "kit/character/attack_trigger.hpp"

namespace ms {

void powersss::OnTriggerEnter(Collider& other) {
    GameObject& orb = other.gameObject();
    if (orb.IsRemoved() || !pickups::Tagged(orb, "Power")) return;
    log().Info("Lag gya");
    // The orb is taken away below even when this object has no AttackTrigger to fire.
    if (AttackTrigger* trigger = GetComponent<AttackTrigger>()) trigger->Fire(kSkillSlot);
    game().Destroy(orb);
}

void Registerpowersss(Registry& registry) { registry.Class<powersss>("powersss"); }

}  // namespace ms
