#pragma once
// The second simulated ad network: an interstitial placement ("video") and a
// rewarded placement ("rewardedVideo"), each with a readiness test and a show
// result of finished, skipped or failed, taken from the ad settings.
#include <functional>
#include <string>

#include "kit/ads/ad_types.hpp"

namespace ms {

class Game;

class AdNetworkB {
public:
    static constexpr const char* kInterstitialPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    static AdNetworkB& Of(Game& game);

    void Initialize(const std::string& gameId, bool testMode);
    bool initialized() const { return initialized_; }
    bool testMode() const { return testMode_; }

    bool IsReady(const std::string& placement) const;
    // Shows the placement; `onResult` runs once when it ends (at once, failed, if it is not ready).
    void Show(const std::string& placement, std::function<void(AdResult)> onResult);

    int shownCount() const { return shown_; }

private:
    Game* game_ = nullptr;
    bool initialized_ = false;
    bool testMode_ = false;
    int shown_ = 0;
};

}  // namespace ms
