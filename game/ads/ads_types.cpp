// The ad placements as content files and scenario scripts see them.
#include "engine/content/registry.hpp"
#include "game/ads/BannerAd.hpp"
#include "game/ads/BigBannerAd.hpp"
#include "game/ads/DemoScript.hpp"
#include "game/ads/InterstitialAds.hpp"
#include "game/ads/InterstitialRewarded.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/StartInitilaze.hpp"
#include "game/ads/Vantor_Ads.hpp"
#include "game/ads/videoAdManager.hpp"

namespace ms {

// Binds the ad placements to the names that content files and scenario scripts use, so the string
// in each call is the outside name and the member pointer is what it reaches. Fields carry
// settings, read-only entries expose state that scripts can look at but not set, and operations
// are what they can call. State kept once per game goes through Shared under the same name as its
// class. Renaming a C++ member is harmless here, but changing a string breaks the content that
// mentions it.
void RegisterAdPlacements(Registry& registry) {
    registry.Class<BannerAd>("BannerAd").Field("Appid", &BannerAd::Appid).Field("adUnitId", &BannerAd::adUnitId);
    // Start reads this switch from the shared state, not from the component, so one value decides
    // for the whole game. It has to be set before the banner's Start runs to have an effect there.
    registry.Shared<BannerAdShared>("BannerAd").Field("showBanner", &BannerAdShared::showBanner);
    registry.Class<BigBannerAd>("BigBannerAd")
        .Field("Appid", &BigBannerAd::Appid)
        .Field("adUnitId", &BigBannerAd::adUnitId)
        .ReadOnly("shown", &BigBannerAd::shown)
        .Op("RequestBigBannerAd", &BigBannerAd::RequestBigBannerAd)
        .Op("HideBigBanner", &BigBannerAd::HideBigBanner)
        .Op("reloadScene", &BigBannerAd::reloadScene);
    registry.Class<InterstitialAds>("InterstitialAds")
        .Field("AdUnitId", &InterstitialAds::AdUnitId)
        .Op("ShowInterstitial", &InterstitialAds::ShowInterstitial)
        .Op("RequestInterstitial", &InterstitialAds::RequestInterstitial);
    // The loaded entry is bound to the Loaded method, the same test ShowRewardedInterstitialAd
    // makes before showing, so a script can ask first and get the same answer.
    registry.Class<InterstitialRewarded>("InterstitialRewarded")
        .Field("AdUnitID", &InterstitialRewarded::AdUnitID)
        .ReadOnly("loaded", &InterstitialRewarded::Loaded)
        .Op("ShowRewardedInterstitialAd", &InterstitialRewarded::ShowRewardedInterstitialAd)
        .Op("LoadRewardedInterstitial", &InterstitialRewarded::LoadRewardedInterstitial);
    // The two readiness checks are bound twice, as values to read and as operations to call.
    // HandleShowResult is private and stays unbound, so a script cannot report a video's result
    // through this table.
    registry.Class<videoAdManager>("videoAdManager")
        .Field("NetworkGameId", &videoAdManager::NetworkGameId)
        .Field("RewardPlayerPreference", &videoAdManager::RewardPlayerPreference)
        .Field("AmountOfReward", &videoAdManager::AmountOfReward)
        .ReadOnly("networkVideoReady", &videoAdManager::CheckNetworkVideo)
        .ReadOnly("networkRewardedVideoReady", &videoAdManager::CheckNetworkRewardedVideo)
        .Op("ShowAd", &videoAdManager::ShowAd)
        .Op("ShowRewardedAd", &videoAdManager::ShowRewardedAd)
        .Op("ShowRewardedAd_withoutReward", &videoAdManager::ShowRewardedAd_withoutReward)
        .Op("CheckNetworkVideo", &videoAdManager::CheckNetworkVideo)
        .Op("CheckNetworkRewardedVideo", &videoAdManager::CheckNetworkRewardedVideo);
    registry.Class<RewardedVideo>("RewardedVideo")
        .Field("AdUnit", &RewardedVideo::AdUnit)
        .Field("RewardPlayerPreference", &RewardedVideo::RewardPlayerPreference)
        .Field("AmountOfReward", &RewardedVideo::AmountOfReward)
        .Op("ShowRewardedVideo", &RewardedVideo::ShowRewardedVideo);
    // GrantVideoReward compares this text exactly: "Double_The_Coins" and "Revive_Player" pick the
    // special rewards, and anything else, a misspelling included, pays the plain one.
    registry.Shared<RewardedVideoShared>("RewardedVideo").Field("Reward_Check", &RewardedVideoShared::Reward_Check);
    registry.Class<Vantor_Ads>("Vantor_Ads")
        .Field("count", &Vantor_Ads::count)
        .Field("GameLink", &Vantor_Ads::GameLink)
        .Field("MainImage", &Vantor_Ads::MainImage)
        .Field("Name", &Vantor_Ads::Name)
        .Field("interstitialPanel", &Vantor_Ads::interstitialPanel)
        .Field("CrossButton", &Vantor_Ads::CrossButton)
        .Op("ShowInterstitial", &Vantor_Ads::ShowInterstitial)
        .Op("InstallNow", &Vantor_Ads::InstallNow)
        .Op("Cross", &Vantor_Ads::Cross);
    // Start takes no settings from the component, so the name alone is enough to place it in
    // content.
    registry.Class<StartInitilaze>("StartInitilaze");
    registry.Class<DemoScript>("DemoScript")
        .Op("CallInterstitialAd", &DemoScript::CallInterstitialAd)
        .Op("CallRewardedAd", &DemoScript::CallRewardedAd)
        .Op("CallRewardedInterstitialAd", &DemoScript::CallRewardedInterstitialAd)
        .Op("CallNetworkAd", &DemoScript::CallNetworkAd)
        .Op("CallNetworkRewardedAd", &DemoScript::CallNetworkRewardedAd)
        .Op("Ads_Implementation", &DemoScript::Ads_Implementation);
}

}  // namespace ms
