#pragma once
// The first network's rewarded interstitial, on the object named "AdsManager".
// A failed load keeps the last one that loaded.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "kit/ads/ad_network_a.hpp"

namespace ms {

class InterstitialRewarded : public Behaviour {
public:
    std::string AdUnitID;
    std::shared_ptr<AdNetworkA::FullScreenAd> rewardedinterstial;

    void Start() override;
    void LoadRewardedInterstitial();
    // Shows it if one is loaded (its reward grants nothing) and loads the next; returns whether it showed.
    bool ShowRewardedInterstitialAd();
    bool Loaded() const { return rewardedinterstial && rewardedinterstial->IsLoaded(); }
};

}  // namespace ms
