/*
 * Initialises the first ad network at start, but creates a medium-rectangle banner only on request
 * and destroys it on hide, with both handle fields set to the same banner.
 */
#include "game/ads/BigBannerAd.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "kit/ads/ad_handle_codec.hpp"

namespace ms {

void BigBannerAd::Start() { AdNetworkA::Of(game()).Initialize(Appid); }

void BigBannerAd::RequestBigBannerAd() {
    AdNetworkA& network = AdNetworkA::Of(game());
    bannerView = network.CreateBanner(adUnitId, BannerSize::MediumRectangle, BannerPosition::BottomLeft);
    request = bannerView;
    network.LoadBanner(bannerView);
}

void BigBannerAd::HideBigBanner() {
    // The handle is null until a banner is requested or the field is set, and hiding then does
    // nothing.
    if (bannerView) AdNetworkA::Of(game()).DestroyBanner(bannerView);
}

// Loads scene 0 whichever scene is current, so it is a restart from the first scene.
void BigBannerAd::reloadScene() { game().LoadScene(0); }

void RegisterBigBannerAd(Registry& registry) {
    registry.Class<BigBannerAd>("BigBannerAd")
        .Field("Appid", &BigBannerAd::Appid)
        .Field("adUnitId", &BigBannerAd::adUnitId)
        .Field("bannerView", &BigBannerAd::bannerView)
        .Field("request", &BigBannerAd::request)
        .ReadOnly("shown", &BigBannerAd::shown)
        .Op("RequestBigBannerAd", &BigBannerAd::RequestBigBannerAd)
        .Op("HideBigBanner", &BigBannerAd::HideBigBanner)
        .Op("reloadScene", &BigBannerAd::reloadScene);
}

}  // namespace ms
