#pragma once
// The medium-rectangle banner at the bottom left, on the object named "BigBannerAd".
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "kit/ads/ad_network_a.hpp"

namespace ms {

class BigBannerAd : public Behaviour {
public:
    std::string Appid;
    std::string adUnitId;
    std::shared_ptr<AdNetworkA::Banner> bannerView;
    std::shared_ptr<AdNetworkA::Banner> request;  // the request is the banner's load; kept as its handle

    void Start() override;
    void RequestBigBannerAd();
    void HideBigBanner();
    void reloadScene();
    bool shown() const { return bannerView && !bannerView->destroyed; }
};

}  // namespace ms
