#pragma once
// The ad operations the rest of the game calls, reached through the objects
// named "AdsManager", "BigBannerAd" and "Interstitial". A missing object skips the call.
namespace ms {

class Game;

void ShowInterstitial(Game& game);
void RequestBigBanner(Game& game);
void HideBigBanner(Game& game);
void ShowRewardedVideo(Game& game);
// The cross-promotion interstitial.
void ShowCrossPromotion(Game& game);
// No further top-banner requests in this run.
void StopTopBanners(Game& game);

}  // namespace ms
