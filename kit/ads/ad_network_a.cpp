/*
 * Simulates an ad network whose loads report later through AdClock and whose full-screen ads play
 * in AdOverlay. Callers get the network from Of, which sets the game_ pointer that loading and
 * showing dereference. A load returns a handle and queues a report that reads the fill setting
 * only when it runs; Show accepts a loaded handle once and passes the overlay's result to the
 * handle's callbacks. The rewarded video has no handle and uses one flag, one set of events and a
 * load counter kept in the network.
 */
#include "kit/ads/ad_network_a.hpp"

#include <utility>

#include "engine/core/game.hpp"
#include "kit/ads/ad_clock.hpp"
#include "kit/ads/ad_overlay.hpp"
#include "kit/ads/ad_settings.hpp"

namespace ms {

AdNetworkA& AdNetworkA::Of(Game& game) {
    AdNetworkA& network = game.Shared<AdNetworkA>();
    network.game_ = &game;
    return network;
}

void AdNetworkA::Initialize(const std::string&, std::function<void()> onComplete) {
    initialized_ = true;
    // The callback runs before Initialize returns, so whatever it uses must be ready before the
    // call.
    if (onComplete) onComplete();
}

std::shared_ptr<AdNetworkA::Banner> AdNetworkA::CreateBanner(const std::string& unitId, BannerSize size,
                                                             BannerPosition position) {
    auto banner = std::make_shared<Banner>();
    banner->unitId = unitId;
    banner->size = size;
    banner->position = position;
    return banner;
}

void AdNetworkA::LoadBanner(const std::shared_ptr<Banner>& banner) {
    Game& game = *game_;
    // The queued call holds the banner weakly: if the caller drops the last handle before the
    // report, no box is created.
    std::weak_ptr<Banner> weak = banner;
    AdClock::Of(game).After(AdSettings(game).loadSeconds, [&game, weak] {
        auto b = weak.lock();
        if (!b || b->destroyed || !AdSettings(game).fillA) return;
        b->box = &ShowBannerBox(game, b->size, b->position, b->unitId);
    });
}

void AdNetworkA::DestroyBanner(const std::shared_ptr<Banner>& banner) {
    if (!banner) return;
    // Set even when there is no box yet, so that a load still under way sees it and puts nothing
    // on screen.
    banner->destroyed = true;
    if (banner->box) game_->Destroy(*banner->box);
    banner->box = nullptr;
}

std::shared_ptr<AdNetworkA::FullScreenAd> AdNetworkA::Load(const std::string& unitId, bool rewarded,
                                                           std::function<void(bool)> onLoaded) {
    auto ad = std::make_shared<FullScreenAd>();
    ad->unitId = unitId;
    ad->rewarded = rewarded;
    Game& game = *game_;
    std::weak_ptr<FullScreenAd> weak = ad;
    AdClock::Of(game).After(AdSettings(game).loadSeconds, [&game, weak, onLoaded = std::move(onLoaded)] {
        auto a = weak.lock();
        // A dropped handle gets no report at all, so onLoaded does not run for it.
        if (!a || a->state != FullScreenAd::State::Loading) return;
        const bool ok = AdSettings(game).fillA;
        // The state changes before onLoaded runs, so the callback can already pass the ad to Show.
        a->state = ok ? FullScreenAd::State::Loaded : FullScreenAd::State::Failed;
        if (onLoaded) onLoaded(ok);
    });
    return ad;
}

std::shared_ptr<AdNetworkA::FullScreenAd> AdNetworkA::LoadInterstitial(const std::string& unitId,
                                                                       std::function<void(bool)> onLoaded) {
    return Load(unitId, false, std::move(onLoaded));
}

std::shared_ptr<AdNetworkA::FullScreenAd> AdNetworkA::LoadRewardedInterstitial(const std::string& unitId,
                                                                               std::function<void(bool)> onLoaded) {
    return Load(unitId, true, std::move(onLoaded));
}

bool AdNetworkA::Show(const std::shared_ptr<FullScreenAd>& ad) {
    if (!ad || !ad->IsLoaded()) return false;
    // The handle leaves Loaded before the overlay opens, so a second Show with it returns false;
    // another showing needs a new load.
    ad->state = FullScreenAd::State::Shown;
    ++shown_;
    std::weak_ptr<FullScreenAd> weak = ad;
    AdOverlay::Show(*game_, ad->rewarded ? "Rewarded ad" : "Ad", ad->rewarded, [weak](AdResult result) {
        // The caller must keep the handle until the ad ends, since an expired one gets neither
        // onReward nor onClosed.
        auto a = weak.lock();
        if (!a) return;
        // The reward comes before the close, and only for a finished rewarded ad; a skipped one
        // reports the close alone.
        if (a->rewarded && result == AdResult::Finished && a->onReward) a->onReward(1, "Reward");
        if (a->onClosed) a->onClosed();
    });
    return true;
}

void AdNetworkA::LoadRewardedVideo(const std::string&) {
    videoLoaded_ = false;
    const int load = ++videoLoads_;
    Game& game = *game_;
    AdClock::Of(game).After(AdSettings(game).loadSeconds, [this, &game, load] {
        // If load 2 starts while load 1 is pending, the counter is 2 when load 1 reports, so that
        // report returns without touching the flag or the events.
        if (load != videoLoads_) return;
        if (AdSettings(game).fillA) {
            videoLoaded_ = true;
            if (videoEvents_.onLoaded) videoEvents_.onLoaded();
        } else if (videoEvents_.onFailedToLoad) {
            videoEvents_.onFailedToLoad("No fill");
        }
    });
}

bool AdNetworkA::ShowRewardedVideo() {
    if (!videoLoaded_) return false;
    videoLoaded_ = false;
    ++shown_;
    if (videoEvents_.onOpened) videoEvents_.onOpened();
    if (videoEvents_.onStarted) videoEvents_.onStarted();
    AdOverlay::Show(*game_, "Rewarded video", true, [this](AdResult result) {
        if (result == AdResult::Finished && videoEvents_.onRewarded) videoEvents_.onRewarded(1, "Reward");
        if (videoEvents_.onClosed) videoEvents_.onClosed();
    });
    return true;
}

}  // namespace ms
