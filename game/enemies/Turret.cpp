/*
 * Keeps a button hidden from enabling until an object tagged `Turret` enters the trigger. The
 * entering object is removed, not this one, so a later entry can show the button again.
 */
#include "game/enemies/Turret.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

void Turret::OnEnable() {
    if (turret_btn) turret_btn->SetActive(false);
}

void Turret::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.CompareTag("Turret") || IsRemoved()) return;
    if (turret_btn) turret_btn->SetActive(true);
    // Removes the entering object (the turret pickup).
    game().Destroy(o);
}

// Registered as an operation, so it can be called by name.
void Turret::turret() {
    if (turret_btn) turret_btn->SetActive(false);
}

void RegisterTurret(Registry& registry) {
    registry.Class<Turret>("Turret")
        .Field("turret_btn", &Turret::turret_btn)
        .Op("turret", &Turret::turret);
}

}  // namespace ms
