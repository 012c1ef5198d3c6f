/*
 * A touched coin is removed at once, and a routine on the collector pays for it after a delay.
 */
#include "game/pickups/Get_coins.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "game/pickups/PickupSteps.hpp"

namespace ms {

void Get_coins::OnTriggerEnter(Collider& other) {
    GameObject& coin = other.gameObject();
    // The coin exists until the frame ends, so the removed check stops a second collider from
    // starting a second payment.
    if (coin.IsRemoved() || !pickups::Tagged(coin, "coins")) return;
    SetActive(coin_image, true);
    game().Destroy(coin);
    StartRoutine(Pay());
}

Routine Get_coins::Pay() {
    co_await Wait(kDelay);
    SetActive(coin_image, false);
    pickups::AddCoins(game(), kCoin);
}

void RegisterGet_coins(Registry& registry) {
    registry.Class<Get_coins>("Get_coins").Field("coin_image", &Get_coins::coin_image);
}

}  // namespace ms
