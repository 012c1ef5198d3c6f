/*
 * Fires slot kSkillSlot on the player that touches the pickup, then destroys the pickup's own
 * object.
 */
#include "game/enemies/wolff.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "kit/character/attack_trigger.hpp"

namespace ms {

void wolff::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    // Checking IsRemoved() keeps a pickup that is already gone from firing a second time.
    if (!o.CompareTag("Player") || IsRemoved()) return;
    log().Info("getting power");
    if (auto* attack = o.GetComponent<AttackTrigger>()) attack->Fire(kSkillSlot);
    game().Destroy(gameObject());
}

void Registerwolff(Registry& registry) { registry.Class<wolff>("wolff"); }

}  // namespace ms
