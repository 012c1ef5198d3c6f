// The two banners and the start-up of the first network.
#include "engine/core/game.hpp"
#include "game/ads/BannerAd.hpp"
#include "game/ads/BigBannerAd.hpp"
#include "game/ads/StartInitilaze.hpp"

namespace ms {

// Starts the first ad network and puts its banners on screen. The standard banner goes up by
// itself in Start when the shared switch allows it, while the big one waits for RequestBigBannerAd
// and is taken down by HideBigBanner through the handle kept in bannerView.
void StartInitilaze::Start() { AdNetworkA::Of(game()).Initialize("", [] {}); }

void BannerAd::Start() {
    AdNetworkA& network = AdNetworkA::Of(game());
    network.Initialize(Appid);
    BannerAdShared& shared = game().Shared<BannerAdShared>();
    // Tested after Initialize, so the network starts even with the banner switched off.
    if (!shared.showBanner) return;
    shared.bannerView = network.CreateBanner(adUnitId, BannerSize::Standard, BannerPosition::Top);
    network.LoadBanner(shared.bannerView);
}

void BigBannerAd::Start() { AdNetworkA::Of(game()).Initialize(Appid); }

void BigBannerAd::RequestBigBannerAd() {
    AdNetworkA& network = AdNetworkA::Of(game());
    bannerView = network.CreateBanner(adUnitId, BannerSize::MediumRectangle, BannerPosition::BottomLeft);
    request = bannerView;
    network.LoadBanner(bannerView);
}

void BigBannerAd::HideBigBanner() {
    if (bannerView) AdNetworkA::Of(game()).DestroyBanner(bannerView);
}

void BigBannerAd::reloadScene() { game().LoadScene(0); }

}  // namespace ms
