/*
 * Runs an endless cycle that shows a gift panel and takes it away again, with one operation to
 * accept the gift and one to reject it. Start settles the interval and launches the cycle;
 * accepting or rejecting hides the panel but does not touch the cycle's timing. Whether the panel
 * is active is the record of an open offer.
 */
#include "game/rewards/gift_reward.hpp"

#include "engine/content/registry.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/net/reachability.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/state/GameData.hpp"

namespace ms {

namespace {

constexpr double kOfferSeconds = 6;
constexpr int kGiftCoins = 50;

}  // namespace

void gift_reward::Start() {
    if (gift_time <= 0) gift_time = static_cast<float>(game().settings().GetDouble("gift.interval_seconds", 14400));
    StartRoutine(GiftCycle());
}

Routine gift_reward::GiftCycle() {
    // The 6 s adds to the interval: with 14400 s the panel shows at 14400, hides at 14406 and is
    // next due at 28806.
    while (true) {
        co_await Wait(gift_time);
        if (gift_panel && Reachability(game()) != NetworkReachability::NotReachable) gift_panel->SetActive(true);
        co_await Wait(kOfferSeconds);
        if (gift_panel) gift_panel->SetActive(false);
    }
}

void gift_reward::accept_gift() {
    // Only an offer on show pays.
    if (!gift_panel || !gift_panel->activeSelf()) return;
    ShowInterstitial(game());
    GameData(game()).AddCoins(kGiftCoins);
    gift_panel->SetActive(false);
}

void gift_reward::reject_gift() {
    if (gift_panel) gift_panel->SetActive(false);
}

void Registergift_reward(Registry& registry) {
    registry.Class<gift_reward>("gift_reward")
        .Field("gift_panel", &gift_reward::gift_panel)
        .Field("gift_time", &gift_reward::gift_time)
        .Op("accept_gift", &gift_reward::accept_gift)
        .Op("reject_gift", &gift_reward::reject_gift);
}

}  // namespace ms
