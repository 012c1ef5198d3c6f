/*
 * Shows a button when the player takes the pickup; the registered operation hides it again.
 */
#include "game/enemies/wolf.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

void wolf::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    // Once removed, the pickup ignores further entries, so the button is shown once per pickup.
    if (!o.CompareTag("Player") || IsRemoved()) return;
    if (Wolf_btn) Wolf_btn->SetActive(true);
    // Removes the pickup.
    game().Destroy(gameObject());
}

void wolf::Wolf() {
    if (Wolf_btn) Wolf_btn->SetActive(false);
}

void Registerwolf(Registry& registry) {
    registry.Class<wolf>("wolf")
        .Field("Wolf_btn", &wolf::Wolf_btn)
        .Op("Wolf", &wolf::Wolf);
}

}  // namespace ms
