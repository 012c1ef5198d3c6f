/*
 * Hides a button on enabling and shows it once the player enters the trigger, which also uses up
 * the pickup.
 */
#include "game/enemies/attack.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

void attack::OnEnable() {
    if (E_Attack) E_Attack->SetActive(false);
}

void attack::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    // A pickup already removed ignores further entries, so it can't show the button again after
    // Attack has hidden it.
    if (!o.CompareTag("Player") || IsRemoved()) return;
    if (E_Attack) E_Attack->SetActive(true);
    // Removes the pickup.
    game().Destroy(gameObject());
}

void attack::Attack() {
    if (E_Attack) E_Attack->SetActive(false);
}

void Registerattack(Registry& registry) {
    registry.Class<attack>("attack")
        .Field("E_Attack", &attack::E_Attack)
        .Op("Attack", &attack::Attack);
}

}  // namespace ms
