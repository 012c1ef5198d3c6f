/*
 * Forwards each test button to one or more ad placements. Interstitials, the big banner and
 * rewarded videos go through the free functions of ad_calls, while the rewarded interstitial and
 * videoAdManager are reached directly as components of the "AdsManager" object. Nothing is kept
 * here between calls.
 */
#include "game/ads/DemoScript.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/ads/InterstitialRewarded.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/ads/videoAdManager.hpp"

namespace ms {
namespace {

// Looks the object up anew on each call. Null means that the object or the component is missing,
// so callers must test the result.
template <class T>
T* OnAdsManager(Game& game) {
    GameObject* holder = game.Find("AdsManager");
    return holder ? holder->GetComponent<T>() : nullptr;
}

}  // namespace

void DemoScript::CallInterstitialAd() {
    ShowInterstitial(game());
    RequestBigBanner(game());
    HideBigBanner(game());
}

void DemoScript::CallRewardedAd() { ShowRewardedVideo(game()); }

void DemoScript::CallRewardedInterstitialAd() {
    // The returned flag is dropped, so when no ad is loaded the button has no visible effect.
    if (auto* ad = OnAdsManager<InterstitialRewarded>(game())) ad->ShowRewardedInterstitialAd();
}

void DemoScript::CallNetworkAd() {
    if (auto* network = OnAdsManager<videoAdManager>(game())) network->ShowAd();
}

void DemoScript::CallNetworkRewardedAd() {
    if (auto* network = OnAdsManager<videoAdManager>(game())) network->ShowRewardedAd();
}

void DemoScript::Ads_Implementation() {
    ShowInterstitial(game());
    ShowRewardedVideo(game());
}

void RegisterDemoScript(Registry& registry) {
    registry.Class<DemoScript>("DemoScript")
        .Op("CallInterstitialAd", &DemoScript::CallInterstitialAd)
        .Op("CallRewardedAd", &DemoScript::CallRewardedAd)
        .Op("CallRewardedInterstitialAd", &DemoScript::CallRewardedInterstitialAd)
        .Op("CallNetworkAd", &DemoScript::CallNetworkAd)
        .Op("CallNetworkRewardedAd", &DemoScript::CallNetworkRewardedAd)
        .Op("Ads_Implementation", &DemoScript::Ads_Implementation);
}

}  // namespace ms
