#pragma once
// Full-screen ads between screens, on the object named "AdsManager".
#include "engine/core/component.hpp"

namespace ms {

class InterstitialAds : public Behaviour {
public:
    void ShowInterstitial();
};

}  // namespace ms
