#pragma once
// The ad test panel: buttons that try each placement.
#include "engine/core/component.hpp"

namespace ms {

class DemoScript : public Behaviour {
public:
    void CallInterstitialAd();
    void CallRewardedAd();
    void CallRewardedInterstitialAd();
    void CallNetworkAd();
    void CallNetworkRewardedAd();
    void Ads_Implementation();
};

}  // namespace ms
