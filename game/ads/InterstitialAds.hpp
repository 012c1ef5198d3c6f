#pragma once
// Full-screen ads between screens, on the object named "AdsManager": the first
// network's interstitial, falling back to its rewarded interstitial, the
// second network's interstitial and the cross-promotion interstitial.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "kit/ads/ad_network_a.hpp"

namespace ms {

class InterstitialAds : public Behaviour {
public:
    std::string AdUnitId;
    std::shared_ptr<AdNetworkA::FullScreenAd> interstitial;

    void Start() override;
    void ShowInterstitial();
    void RequestInterstitial();
};

}  // namespace ms
