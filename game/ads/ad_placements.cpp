// The placements' operations. The networks behind them are simulated by the
// kit's ad networks; until those are wired, a placement shows nothing.
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/ads/BannerAd.hpp"
#include "game/ads/BigBannerAd.hpp"
#include "game/ads/InterstitialAds.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/ad_calls.hpp"

namespace ms {

void InterstitialAds::ShowInterstitial() {}
void BigBannerAd::RequestBigBannerAd() { shown = true; }
void BigBannerAd::HideBigBanner() { shown = false; }
void RewardedVideo::ShowRewardedVideo() {}

namespace {

// Resolves the target by name on each call rather than caching it, so no pointer is kept across a
// scene change. Each caller tests for null before use.
template <class T>
T* OnObject(Game& game, const char* objectName) {
    GameObject* object = game.Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void ShowInterstitial(Game& game) {
    if (auto* ads = OnObject<InterstitialAds>(game, "AdsManager")) ads->ShowInterstitial();
}
void RequestBigBanner(Game& game) {
    if (auto* banner = OnObject<BigBannerAd>(game, "BigBannerAd")) banner->RequestBigBannerAd();
}
void HideBigBanner(Game& game) {
    if (auto* banner = OnObject<BigBannerAd>(game, "BigBannerAd")) banner->HideBigBanner();
}
// "AdsManager" is looked up for both InterstitialAds and RewardedVideo; if one component is
// absent, only its own call is skipped.
void ShowRewardedVideo(Game& game) {
    if (auto* video = OnObject<RewardedVideo>(game, "AdsManager")) video->ShowRewardedVideo();
}
// Needs no scene object, because the flag lives in the game's shared state. Nothing here sets it
// back to true.
void StopTopBanners(Game& game) { game.Shared<BannerAdShared>().showBanner = false; }

// Scenes refer to classes and operations by these strings, in the form "Class.Operation" for a
// button's call, so changing one breaks the content that uses it.
MS_REGISTER_TYPES(RegisterAdPlacements) {
    registry.Class<InterstitialAds>("InterstitialAds").Op("ShowInterstitial", &InterstitialAds::ShowInterstitial);
    registry.Class<BigBannerAd>("BigBannerAd")
        .Field("shown", &BigBannerAd::shown)
        .Op("RequestBigBannerAd", &BigBannerAd::RequestBigBannerAd)
        .Op("HideBigBanner", &BigBannerAd::HideBigBanner);
    registry.Class<RewardedVideo>("RewardedVideo").Op("ShowRewardedVideo", &RewardedVideo::ShowRewardedVideo);
    // Shared state is registered under the component's class name, not under the name of its own
    // struct.
    registry.Shared<BannerAdShared>("BannerAd").Field("showBanner", &BannerAdShared::showBanner);
    registry.Shared<RewardedVideoShared>("RewardedVideo").Field("Reward_Check", &RewardedVideoShared::Reward_Check);
}

}  // namespace ms
