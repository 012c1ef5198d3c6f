/*
 * Initialises the first ad network and then, while the run-wide flag still permits it, creates and
 * loads a standard banner at the top, keeping its handle in shared state.
 */
#include "game/ads/BannerAd.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "kit/ads/ad_handle_codec.hpp"

namespace ms {

void BannerAd::Start() {
    AdNetworkA& network = AdNetworkA::Of(game());
    network.Initialize(Appid);
    BannerAdShared& shared = game().Shared<BannerAdShared>();
    // The flag is read only at start, so clearing it later leaves an existing banner alone.
    if (!shared.showBanner) return;
    shared.bannerView = network.CreateBanner(adUnitId, BannerSize::Standard, BannerPosition::Top);
    network.LoadBanner(shared.bannerView);
}

void RegisterBannerAd(Registry& registry) {
    registry.Class<BannerAd>("BannerAd")
        .Field("Appid", &BannerAd::Appid)
        .Field("adUnitId", &BannerAd::adUnitId);
    registry.Shared<BannerAdShared>("BannerAd")
        .Field("showBanner", &BannerAdShared::showBanner)
        .Field("bannerView", &BannerAdShared::bannerView);
}

}  // namespace ms
