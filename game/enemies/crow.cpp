/*
 * Turns the player's touch into a skill shot and then removes itself, so one pickup gives one
 * shot.
 */
#include "game/enemies/crow.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "kit/character/attack_trigger.hpp"

namespace ms {

void crow::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.CompareTag("Player") || IsRemoved()) return;
    log().Info("getting power");
    // A player without an attack trigger gets no shot but still uses up the pickup.
    if (auto* attack = o.GetComponent<AttackTrigger>()) attack->Fire(kSkillSlot);
    game().Destroy(gameObject());
}

void Registercrow(Registry& registry) { registry.Class<crow>("crow"); }

}  // namespace ms
