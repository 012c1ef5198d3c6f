/*
 * Simulates an ad network that is addressed by placement names instead of handles. Of sets the
 * game_ pointer that the readiness test and showing use. Show asks IsReady first, then either
 * reports a failure at once or hands the result callback to AdOverlay, which calls it when the ad
 * ends.
 */
#include "kit/ads/ad_network_b.hpp"

#include <utility>

#include "engine/core/game.hpp"
#include "kit/ads/ad_overlay.hpp"
#include "kit/ads/ad_settings.hpp"

namespace ms {

AdNetworkB& AdNetworkB::Of(Game& game) {
    AdNetworkB& network = game.Shared<AdNetworkB>();
    network.game_ = &game;
    return network;
}

void AdNetworkB::Initialize(const std::string&, bool testMode) {
    initialized_ = true;
    testMode_ = testMode;
}

bool AdNetworkB::IsReady(const std::string& placement) const {
    if (!initialized_ || !AdSettings(*game_).fillB) return false;
    return placement == kInterstitialPlacement || placement == kRewardedPlacement;
}

void AdNetworkB::Show(const std::string& placement, std::function<void(AdResult)> onResult) {
    if (!IsReady(placement)) {
        if (onResult) onResult(AdResult::Failed);
        return;
    }
    const bool rewarded = placement == kRewardedPlacement;
    // A video set to fail is answered here because the overlay ends only as finished or skipped;
    // it does not count as shown.
    if (rewarded && AdSettings(*game_).videoOutcome == AdResult::Failed) {
        if (onResult) onResult(AdResult::Failed);
        return;
    }
    ++shown_;
    AdOverlay::Show(*game_, rewarded ? "Video" : "Ad", rewarded, std::move(onResult));
}

}  // namespace ms
