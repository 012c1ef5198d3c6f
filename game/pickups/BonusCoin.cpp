#include "game/pickups/BonusCoin.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"

namespace ms {

void BonusCoin::OnTriggerEnter(Collider& other) {
    // A player with several colliders touches it more than once in a frame; it is taken once.
    if (IsRemoved() || !pickups::Tagged(other.gameObject(), "Player")) return;
    pickups::CountTowardObjective(game());
    game().Destroy(gameObject());
}

void RegisterBonusCoin(Registry& registry) {
    registry.Class<BonusCoin>("BonusCoin").Field("CoinImage", &BonusCoin::CoinImage);
}

}  // namespace ms
