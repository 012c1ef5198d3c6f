/*
 * Requests an interstitial at start and shows it on demand, requesting its successor straight
 * after. When it is not ready, the other sources are tried in a fixed order, and the first that
 * can show ends the search.
 */
#include "game/ads/InterstitialAds.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "kit/ads/ad_handle_codec.hpp"
#include "game/ads/InterstitialRewarded.hpp"
#include "game/ads/ad_calls.hpp"
#include "kit/ads/ad_network_b.hpp"

namespace ms {

void InterstitialAds::Start() { RequestInterstitial(); }

void InterstitialAds::RequestInterstitial() { interstitial = AdNetworkA::Of(game()).LoadInterstitial(AdUnitId); }

void InterstitialAds::ShowInterstitial() {
    AdNetworkA& first = AdNetworkA::Of(game());
    if (interstitial && interstitial->IsLoaded()) {
        first.Show(interstitial);
        // Replaces the handle just shown, so the next call tests the new ad.
        RequestInterstitial();
        return;
    }
    // A missing component and a false result, which means nothing was loaded, both let the search
    // go on to the second network.
    if (auto* rewarded = GetComponent<InterstitialRewarded>(); rewarded && rewarded->ShowRewardedInterstitialAd())
        return;
    if (AdNetworkB::Of(game()).IsReady(AdNetworkB::kInterstitialPlacement)) {
        AdNetworkB::Of(game()).Show(AdNetworkB::kInterstitialPlacement, {});
        return;
    }
    ShowCrossPromotion(game());
}

void RegisterInterstitialAds(Registry& registry) {
    registry.Class<InterstitialAds>("InterstitialAds")
        .Field("AdUnitId", &InterstitialAds::AdUnitId)
        .Field("interstitial", &InterstitialAds::interstitial)
        .Op("ShowInterstitial", &InterstitialAds::ShowInterstitial)
        .Op("RequestInterstitial", &InterstitialAds::RequestInterstitial);
}

}  // namespace ms
