/*
 * Sorts touched coins by tag, and for each spawns a self-removing copy of the effect, pays or
 * counts at once, and removes the coin.
 */
#include "game/pickups/CoinsScriptPrefab.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"

namespace ms {

GameObject* CoinsScriptPrefab::Effect(double seconds) {
    if (!CoinImage) return nullptr;
    GameObject& copy = game().Instantiate(*CoinImage, transform().position(), transform().rotation());
    // The removal is booked on the copy itself, so overwriting `obj` with a newer effect does not
    // keep the older one alive.
    game().Destroy(copy, seconds);
    return &copy;
}

void CoinsScriptPrefab::OnTriggerEnter(Collider& other) {
    GameObject& coin = other.gameObject();
    // A second contact in the same frame finds the coin already marked, and must not pay again.
    if (coin.IsRemoved()) return;
    if (pickups::Tagged(coin, "coins")) {
        // Null without a template; the coin still pays.
        obj = Effect(kCoinEffect);
        pickups::AddCoins(game(), kCoin);
        game().Destroy(coin);
    }
    if (pickups::Tagged(coin, "bonusCoins")) {
        obj1 = Effect(kBonusEffect);
        pickups::CountTowardObjective(game());
        game().Destroy(coin);
    }
}

void RegisterCoinsScriptPrefab(Registry& registry) {
    registry.Class<CoinsScriptPrefab>("CoinsScriptPrefab")
        .Field("CoinImage", &CoinsScriptPrefab::CoinImage)
        .Field("obj", &CoinsScriptPrefab::obj)
        .Field("obj1", &CoinsScriptPrefab::obj1);
}

}  // namespace ms
