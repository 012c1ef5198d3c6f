/*
 * Installs handlers for the first network's rewarded-video events, then requests a video from it.
 * The handlers log each event; closing also requests the next video, and a reward is passed on to
 * GrantVideoReward. Showing is handed to the videoAdManager component on the same object.
 */
#include "game/ads/RewardedVideo.hpp"

#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/ads/videoAdManager.hpp"
#include "kit/ads/ad_network_a.hpp"

namespace ms {

void RewardedVideo::Start() {
    // This refers to the network's own event set, so a later start replaces these handlers. They
    // are in place before the request below, so its result has a handler to reach.
    AdNetworkA::RewardedVideoEvents& events = AdNetworkA::Of(game()).rewardedVideoEvents();
    // The network holds the handlers and may call them after this component is gone, hence a Ref
    // that is tested before use.
    Ref<RewardedVideo> self(this);
    Game& g = game();
    events.onLoaded = [&g] { g.log().Info("HandleRewardBasedVideoLoaded event received"); };
    events.onFailedToLoad = [&g](const std::string& message) {
        g.log().Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    };
    events.onOpened = [&g] { g.log().Info("HandleRewardBasedVideoOpened event received"); };
    events.onStarted = [&g] {
        g.log().Info("working start");
        g.log().Info("HandleRewardBasedVideoStarted event received");
    };
    events.onLeftApplication = [&g] { g.log().Info("HandleRewardBasedVideoLeftApplication event received"); };
    events.onClosed = [&g, self] {
        g.log().Info("Yes Working");
        g.ShowToast("Reward is Gone Because You Skip the Video");
        g.log().Info("HandleRewardBasedVideoClosed event received");
        if (self) self->RequestRewardBasedVideo();
    };
    events.onRewarded = [&g, self](int amount, const std::string& type) {
        g.log().Info("HandleRewardBasedVideoRewarded event received for " + std::to_string(amount) + " " + type);
        // The amount and type reported by the network are only logged; the grant uses the
        // component's fields. With AmountOfReward at 50, a reported 10 still grants with 50.
        if (self) GrantVideoReward(g, self->RewardPlayerPreference, self->AmountOfReward);
    };
    RequestRewardBasedVideo();
}

void RewardedVideo::RequestRewardBasedVideo() { AdNetworkA::Of(game()).LoadRewardedVideo(AdUnit); }

void RewardedVideo::ShowRewardedVideo() {
    if (auto* network = GetComponent<videoAdManager>()) network->ShowRewardedAd();
}

void RegisterRewardedVideo(Registry& registry) {
    registry.Class<RewardedVideo>("RewardedVideo")
        .Field("AdUnit", &RewardedVideo::AdUnit)
        .Field("RewardPlayerPreference", &RewardedVideo::RewardPlayerPreference)
        .Field("AmountOfReward", &RewardedVideo::AmountOfReward)
        .Op("ShowRewardedVideo", &RewardedVideo::ShowRewardedVideo);
    registry.Shared<RewardedVideoShared>("RewardedVideo")
        .Field("Reward_Check", &RewardedVideoShared::Reward_Check);
}

}  // namespace ms
