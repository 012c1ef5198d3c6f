#pragma once
// The medium-rectangle banner at the bottom left, on the object named "BigBannerAd".
#include "engine/core/component.hpp"

namespace ms {

class BigBannerAd : public Behaviour {
public:
    bool shown = false;

    void RequestBigBannerAd();
    void HideBigBanner();
};

}  // namespace ms
