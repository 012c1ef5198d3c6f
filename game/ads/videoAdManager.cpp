/*
 * Runs the second network's interstitial and rewarded video and pays out what a finished video was
 * for. ShowRewardedAd passes the network's result to HandleShowResult, which calls
 * GrantVideoReward only for a finished video. What is granted depends on the shared Reward_Check,
 * so that has to be set before the video ends. When no ad is ready, the plain path turns to the
 * cross-promotion and the rewarded one only tells the player.
 */
#include "game/ads/videoAdManager.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/state/GameData.hpp"
#include "game/state/GameHandler.hpp"
#include "kit/ads/ad_network_b.hpp"

namespace ms {
namespace {

constexpr const char* kSuccessLog = "The ad was successfully shown.";
constexpr const char* kSkippedLog = "The ad was skipped before reaching the end.";
constexpr const char* kFailedLog = "The ad failed to be shown.";

// Null both when the scene has no object of that name and when the object lacks the component;
// callers log a warning for either.
GameHandler* MissionController(Game& game) {
    GameObject* holder = game.Find("GameHandler");
    return holder ? holder->GetComponent<GameHandler>() : nullptr;
}

}  // namespace

void GrantVideoReward(Game& game, const std::string& key, int amount) {
    // A reference, so assigning to kind below changes the shared state itself.
    std::string& kind = game.Shared<RewardedVideoShared>().Reward_Check;
    if (kind == "Double_The_Coins") {
        game.ShowToast("Your Coins are Double");
        if (GameHandler* mission = MissionController(game))
            mission->Real_Double_Coinss();
        else
            game.log().Warning("a double-coins reward with no mission to pay it");
        // Reset even when no mission was found, so the next plain video is not taken for another
        // double-coins one.
        kind = "Normal";
    } else if (kind == "Revive_Player") {
        game.ShowToast("Now You Have New Life");
        if (GameHandler* mission = MissionController(game))
            mission->RealPlayerRestore();
        else
            game.log().Warning("a revive reward with no mission to revive in");
        kind = "Normal";
    } else {
        // Added in 64 bits before Saturate narrows the sum: 2147483600 stored plus 100 gives
        // 2147483700, which would overflow a 32-bit int. A key not stored yet counts as 0.
        game.store().SetInt(key, Saturate(std::int64_t{game.store().GetInt(key, 0)} + amount));
    }
}

void videoAdManager::Start() { AdNetworkB::Of(game()).Initialize(NetworkGameId, false); }

bool videoAdManager::CheckNetworkVideo() const {
    return AdNetworkB::Of(game()).IsReady(AdNetworkB::kInterstitialPlacement);
}

bool videoAdManager::CheckNetworkRewardedVideo() const {
    return AdNetworkB::Of(game()).IsReady(AdNetworkB::kRewardedPlacement);
}

void videoAdManager::ShowAd() {
    if (CheckNetworkVideo())
        AdNetworkB::Of(game()).Show(AdNetworkB::kInterstitialPlacement, {});
    else
        ShowCrossPromotion(game());
}

void videoAdManager::ShowRewardedAd() {
    if (!CheckNetworkRewardedVideo()) {
        game().ShowToast("No Video is Availble");
        return;
    }
    // The result arrives through a callback, and the component may be gone by then; in that case
    // the result is dropped and nothing is granted.
    Ref<videoAdManager> self(this);
    AdNetworkB::Of(game()).Show(AdNetworkB::kRewardedPlacement, [self](AdResult result) {
        if (self) self->HandleShowResult(result);
    });
}

void videoAdManager::HandleShowResult(AdResult result) {
    // Failed and Skipped leave Reward_Check as it was, since only GrantVideoReward resets it.
    switch (result) {
        case AdResult::Failed:
            log().Error(kFailedLog);
            break;
        case AdResult::Skipped:
            game().ShowToast("Reward is Gone Because You Skip the Video");
            log().Info(kSkippedLog);
            break;
        case AdResult::Finished:
            // A special kind adds its own toast after this one, such as "Your Coins are Double".
            game().ShowToast("Reward is Added");
            GrantVideoReward(game(), RewardPlayerPreference, AmountOfReward);
            log().Info(kSuccessLog);
            break;
    }
}

void videoAdManager::ShowRewardedAd_withoutReward() {
    if (!CheckNetworkRewardedVideo()) {
        // ShowAd has a fallback of its own, so the order is rewarded video, interstitial,
        // cross-promotion.
        ShowAd();
        return;
    }
    // The callback captures the game instead of the component because it only logs, so it still
    // works once the component is gone. The game must outlive the video.
    Game& g = game();
    AdNetworkB::Of(g).Show(AdNetworkB::kRewardedPlacement, [&g](AdResult result) {
        g.log().Info(result == AdResult::Finished ? kSuccessLog : result == AdResult::Skipped ? kSkippedLog : kFailedLog);
    });
}

// Binds the same names to the same members as the videoAdManager block in RegisterAdPlacements; a
// new member has to go into both to keep them alike.
void RegisterVideoAdManager(Registry& registry) {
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
}

}  // namespace ms
