/*
 * Swaps this object for the remote when the player enters.
 */
#include "game/missions/keycatch.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void keycatch::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    game().Destroy(gameObject());
    // The field belongs to the object just passed to Destroy, so this order relies on the removal
    // not happening within that call.
    SetActive(remote, true);
}

void RegisterKeycatch(Registry& registry) { registry.Class<keycatch>("keycatch").Field("remote", &keycatch::remote); }

}  // namespace ms
