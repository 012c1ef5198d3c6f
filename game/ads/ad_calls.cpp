/*
 * Finds each ad component by object name at the moment of the call and forwards to it, so callers
 * hold no pointers to scene objects.
 */
#include "game/ads/ad_calls.hpp"

#include "engine/core/game.hpp"
#include "game/ads/BannerAd.hpp"
#include "game/ads/BigBannerAd.hpp"
#include "game/ads/InterstitialAds.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/Vantor_Ads.hpp"

namespace ms {
namespace {

// An object that exists but lacks the component also gives null, which skips the call.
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
void ShowRewardedVideo(Game& game) {
    if (auto* video = OnObject<RewardedVideo>(game, "AdsManager")) video->ShowRewardedVideo();
}
void ShowCrossPromotion(Game& game) {
    if (auto* promo = OnObject<Vantor_Ads>(game, "Interstitial")) promo->ShowInterstitial();
}
// Writes shared state instead of looking for an object, so it works in scenes without a banner;
// BannerAd reads the flag when it starts.
void StopTopBanners(Game& game) { game.Shared<BannerAdShared>().showBanner = false; }

}  // namespace ms
