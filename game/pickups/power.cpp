/*
 * Turns contact with the player into one firing of a skill slot, then removes the orb this
 * component sits on.
 */
#include "game/pickups/power.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"
#include "kit/character/attack_trigger.hpp"

namespace ms {

void power::OnTriggerEnter(Collider& other) {
    GameObject& player = other.gameObject();
    if (IsRemoved() || !pickups::Tagged(player, "Player")) return;
    log().Info("getting power");
    // The trigger is searched for from the touching object up through its parents, as the collider
    // may sit on a child of the player.
    if (AttackTrigger* trigger = player.GetComponentInParent<AttackTrigger>()) trigger->Fire(kSkillSlot);
    game().Destroy(gameObject());
}

void Registerpower(Registry& registry) { registry.Class<power>("power"); }

}  // namespace ms
