/*
 * Sorts what the player touches by tag and removes the coin at once. An ordinary coin is paid at
 * the end of a timed routine, while a bonus coin is counted on contact and its routine only hides
 * the indicator.
 */
#include "game/pickups/CoinsScript.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"

namespace ms {

void CoinsScript::OnTriggerEnter(Collider& other) {
    GameObject& coin = other.gameObject();
    // Removal waits for the end of the frame: a coin marked already has paid.
    if (coin.IsRemoved()) return;
    if (pickups::Tagged(coin, "coins")) {
        SetActive(CoinImage, true);
        game().Destroy(coin);
        // The routine belongs to the collector, so removing the coin does not end it. Two quick
        // coins run two routines and pay 40 together.
        StartRoutine(Coin());
    }
    if (pickups::Tagged(coin, "bonusCoins")) {
        pickups::CountTowardObjective(game());
        SetActive(bonusCoinImage, true);
        game().Destroy(coin);
        if (coinsSOund) coinsSOund->Play();
        StartRoutine(Bonus());
    }
}

Routine CoinsScript::Coin() {
    co_await Wait(0.75);
    // Plays 0.75 s after the touch, whereas a bonus coin sounds on contact.
    if (coinsSOund) coinsSOund->Play();
    co_await Wait(0.5);
    SetActive(CoinImage, false);
    pickups::AddCoins(game(), kCoin);
}

Routine CoinsScript::Bonus() {
    co_await Wait(0.5);
    SetActive(bonusCoinImage, false);
}

void RegisterCoinsScript(Registry& registry) {
    registry.Class<CoinsScript>("CoinsScript")
        .Field("CoinImage", &CoinsScript::CoinImage)
        .Field("bonusCoinImage", &CoinsScript::bonusCoinImage)
        .Field("coinsSOund", &CoinsScript::coinsSOund);
}

}  // namespace ms
