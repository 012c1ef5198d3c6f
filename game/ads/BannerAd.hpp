#pragma once
// The top banner of the first ad network, on a scene object of its own.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "kit/ads/ad_network_a.hpp"

namespace ms {

struct BannerAdShared {
    bool showBanner = true;  // a top banner may still be requested in this run
    std::shared_ptr<AdNetworkA::Banner> bannerView;
};

class BannerAd : public Behaviour {
public:
    std::string Appid;
    std::string adUnitId;

    void Start() override;
};

}  // namespace ms
