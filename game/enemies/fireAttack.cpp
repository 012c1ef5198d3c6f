/*
 * Ties a button's visibility to a pickup: hidden on enabling, shown when the player enters the
 * trigger, and hidden again through the registered operation.
 */
#include "game/enemies/fireAttack.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

void fireAttack::OnEnable() {
    if (FireAttack) FireAttack->SetActive(false);
}

void fireAttack::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    // The removal check makes the pickup work once, even if another entry arrives after it has
    // been destroyed.
    if (!o.CompareTag("Player") || IsRemoved()) return;
    if (FireAttack) FireAttack->SetActive(true);
    // Removes the pickup.
    game().Destroy(gameObject());
}

void fireAttack::Fire_ATk() {
    if (FireAttack) FireAttack->SetActive(false);
}

void RegisterfireAttack(Registry& registry) {
    registry.Class<fireAttack>("fireAttack")
        .Field("FireAttack", &fireAttack::FireAttack)
        .Op("Fire_ATk", &fireAttack::Fire_ATk);
}

}  // namespace ms
