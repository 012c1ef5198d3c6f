/*
 * The first player contact counts and reveals at once, then leaves the removal to a call delayed
 * by one second.
 */
#include "game/missions/missincom.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "game/missions/objective_events.hpp"

namespace ms {

void missincom::OnTriggerEnter(Collider& other) {
    if (taken_ || !IsPlayer(other)) return;
    // The object stays for another second, so this latch keeps a second contact, or a second
    // player collider, from counting again.
    taken_ = true;
    CountObjective(game());
    SetActive(Enemy, true);
    ClearMarker(gameObject());
    SwitchOffCollider(gameObject());
    Invoke(&missincom::Leave, 1);
}

void missincom::Leave() {
    game().Destroy(gameObject());
    SetActive(Family, false);
}

void RegisterMissincom(Registry& registry) {
    registry.Class<missincom>("missincom")
        .Field("Enemy", &missincom::Enemy)
        .Field("Family", &missincom::Family);
}

}  // namespace ms
