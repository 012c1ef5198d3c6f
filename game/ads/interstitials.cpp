// The interstitial with its fallbacks, and the rewarded interstitial.
#include "engine/core/game.hpp"
#include "game/ads/InterstitialAds.hpp"
#include "game/ads/InterstitialRewarded.hpp"
#include "game/ads/Vantor_Ads.hpp"
#include "game/ads/videoAdManager.hpp"
#include "kit/ads/ad_network_b.hpp"

namespace ms {

// Keeps full-screen ads loaded ahead of time and shows them on demand. ShowInterstitial tries its
// own ad, then the rewarded interstitial on the same object, then the second network, and last the
// game's own promotion; the first that can show ends the chain. Both placements load in Start and
// again after each show.
void InterstitialAds::Start() { RequestInterstitial(); }

void InterstitialAds::RequestInterstitial() { interstitial = AdNetworkA::Of(game()).LoadInterstitial(AdUnitId); }

void InterstitialAds::ShowInterstitial() {
    AdNetworkA& first = AdNetworkA::Of(game());
    if (interstitial && interstitial->IsLoaded()) {
        first.Show(interstitial);
        RequestInterstitial();
        return;
    }
    // True means an ad was shown and its successor requested; a missing component or an unloaded
    // ad falls through to the second network.
    if (auto* rewarded = GetComponent<InterstitialRewarded>(); rewarded && rewarded->ShowRewardedInterstitialAd())
        return;
    if (AdNetworkB::Of(game()).IsReady(AdNetworkB::kInterstitialPlacement)) {
        AdNetworkB::Of(game()).Show(AdNetworkB::kInterstitialPlacement, {});
        return;
    }
    if (GameObject* holder = game().Find("Interstitial"))
        if (auto* promo = holder->GetComponent<Vantor_Ads>()) promo->ShowInterstitial();
}

void InterstitialRewarded::Start() { LoadRewardedInterstitial(); }

void InterstitialRewarded::LoadRewardedInterstitial() {
    Ref<InterstitialRewarded> self(this);
    // The callback is built before the call returns the ad, so both sides share this outer pointer
    // and the callback finds the ad through it.
    auto pending = std::make_shared<std::shared_ptr<AdNetworkA::FullScreenAd>>();
    *pending = AdNetworkA::Of(game()).LoadRewardedInterstitial(AdUnitID, [self, pending](bool ok) {
        if (ok && self) self->rewardedinterstial = *pending;
        // Emptied on failure too, so the callback does not go on holding the ad.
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

}  // namespace ms
