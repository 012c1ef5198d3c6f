/*
 * Loads a rewarded interstitial at start and again after each show, replacing the held handle only
 * when a load succeeds.
 */
#include "game/ads/InterstitialRewarded.hpp"

#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "kit/ads/ad_handle_codec.hpp"

namespace ms {

void InterstitialRewarded::Start() { LoadRewardedInterstitial(); }

void InterstitialRewarded::LoadRewardedInterstitial() {
    Ref<InterstitialRewarded> self(this);
    // The callback needs the handle that the load call returns, which does not exist yet when the
    // lambda is built, so this shared box carries it across. The callback must run after the
    // assignment, or it finds the box empty. Resetting the box at the end stops the callback from
    // keeping the ad alive.
    auto pending = std::make_shared<std::shared_ptr<AdNetworkA::FullScreenAd>>();
    *pending = AdNetworkA::Of(game()).LoadRewardedInterstitial(AdUnitID, [self, pending](bool ok) {
        if (ok && self) self->rewardedinterstial = *pending;
        pending->reset();
    });
}

bool InterstitialRewarded::ShowRewardedInterstitialAd() {
    if (!Loaded()) return false;
    rewardedinterstial->onReward = [](int, const std::string&) {};  // this placement grants nothing
    AdNetworkA::Of(game()).Show(rewardedinterstial);
    LoadRewardedInterstitial();
    return true;
}

void RegisterInterstitialRewarded(Registry& registry) {
    registry.Class<InterstitialRewarded>("InterstitialRewarded")
        .Field("AdUnitID", &InterstitialRewarded::AdUnitID)
        .Field("rewardedinterstial", &InterstitialRewarded::rewardedinterstial)
        .ReadOnly("loaded", &InterstitialRewarded::Loaded)
        .Op("ShowRewardedInterstitialAd", &InterstitialRewarded::ShowRewardedInterstitialAd)
        .Op("LoadRewardedInterstitial", &InterstitialRewarded::LoadRewardedInterstitial);
}

}  // namespace ms
