/*
 * The first player contact adds one charge to the shared attack state, closes the orb and books
 * its removal.
 */
#include "game/pickups/PowerAdd.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"
#include "game/player/Attacks.hpp"

namespace ms {

void PowerAdd::OnTriggerEnter(Collider& other) {
    BoxCollider* box = GetComponent<BoxCollider>();
    // A box that is already off counts as taken. An orb with no box is still accepted, and then
    // `taken_` alone prevents a second charge.
    if (taken_ || (box && !box->enabled()) || !pickups::Tagged(other.gameObject(), "Player")) return;
    taken_ = true;
    game().Shared<AttacksShared>().Power_Count += 1;
    pickups::ClearMarker(gameObject(), /*clearIcon=*/true);
    if (box) box->SetEnabled(false);
    game().Destroy(gameObject(), kRemoveAfter);
}

void RegisterPowerAdd(Registry& registry) { registry.Class<PowerAdd>("PowerAdd"); }

}  // namespace ms
