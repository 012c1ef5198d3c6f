// The interstitial's fallback chain, the banners and the cross-promotion interstitial.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.hpp"
#include "game/ads/BigBannerAd.hpp"
#include "kit/ads/ad_network_a.hpp"
#include "kit/ads/ad_network_b.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ms::ads_test {
namespace {

// Every test calls Start first, which fixes what the two networks can offer, and then drives the
// scene's ad objects by name.
class AdPlacements : public ::testing::Test {
protected:
    // The fill values are set before the scene loads, so they are in place when its ad components
    // start loading. The 0.6 seconds outlast the 0.5 second load time in the test settings.
    void Start(bool fillA, bool fillB) {
        t_.SetShared("AdNetworks.fillA", fillA ? 1 : 0);
        t_.SetShared("AdNetworks.fillB", fillB ? 1 : 0);
        t_.Scene("Ads");
        t_.Real(0.6);  // the loads report
    }
    void ShowInterstitial() { t_.Call("AdsManager", "InterstitialAds.ShowInterstitial"); }
    // Counts everything this network has shown, the rewarded interstitial included, so a rise does
    // not tell which kind of ad it was.
    int ShownA() { return AdNetworkA::Of(t_.game()).shownCount(); }
    int ShownB() { return AdNetworkB::Of(t_.game()).shownCount(); }
    // Declared before t_ because t_ is built from its path. Members are destroyed in reverse
    // order, so the content folder also outlives the game.
    AdsContent content_;
    TestGame t_{content_.path()};
};

TEST_F(AdPlacements, TheFirstNetworksInterstitialShowsAndTheNextOneLoadsAtOnce) {
    Start(true, true);
    ShowInterstitial();
    EXPECT_EQ(ShownA(), 1);
    EXPECT_TRUE(t_.Exists("AdOverlay"));
    ShowInterstitial();  // the next one is still loading: the rewarded interstitial steps in
    EXPECT_EQ(ShownA(), 2);
    ShowInterstitial();  // both loading: the second network
    EXPECT_EQ(ShownA(), 2);
    EXPECT_EQ(ShownB(), 1);
    // Long enough for the 0.5 second loads to finish, so the first network is chosen again and its
    // count goes from 2 to 3.
    t_.Real(0.6);
    ShowInterstitial();
    EXPECT_EQ(ShownA(), 3);
    EXPECT_FALSE(t_.Active("/Interstitial/Panel"));
}

TEST_F(AdPlacements, WithNothingLoadedTheCrossPromotionWalksTheGamesInOrder) {
    PromoteGames(t_.game(), 3);
    Start(false, false);
    // With three promoted games the fourth showing wraps round to game 0. Name, picture and link
    // are all checked, since they come from separate lists and must belong to the same game.
    for (int expected : {0, 1, 2, 0}) {
        ShowInterstitial();
        EXPECT_TRUE(t_.Active("/Interstitial/Panel"));
        EXPECT_EQ(t_.Text("/Interstitial/Panel/Name"), "Game " + std::to_string(expected));
        EXPECT_EQ(t_.GetField("/Interstitial/Panel/Picture", "Image.sprite").AsString(),
                  "promo_full_" + std::to_string(expected));
        EXPECT_EQ(t_.GetField("Interstitial", "Vantor_Ads.GameLink").AsString(),
                  "https://example.org/game" + std::to_string(expected));
        // This calls the method directly, so it does not have to wait for the cross button to
        // appear.
        t_.Call("Interstitial", "Vantor_Ads.Cross");
    }
    // The promotion must not count as an ad of either network.
    EXPECT_EQ(ShownA() + ShownB(), 0);
}

TEST_F(AdPlacements, TheCrossButtonComesTwoSecondsAfterThePictureAndInstallOpensTheGame) {
    PromoteGames(t_.game(), 2);
    Start(false, false);
    ShowInterstitial();
    // 1.9 and then 2.1 seconds after the showing bracket the two-second delay from both sides.
    t_.Wait(1.9);
    EXPECT_FALSE(t_.Active("/Interstitial/Panel/Cross"));
    t_.Wait(0.2);
    EXPECT_TRUE(t_.Active("/Interstitial/Panel/Cross"));
    t_.Call("Interstitial", "Vantor_Ads.InstallNow");
    EXPECT_FALSE(t_.Active("/Interstitial/Panel"));
    // The cross's own flag is checked because Active would be false under the hidden panel
    // whatever that flag says. A flag left on would show the cross at once with the next picture.
    EXPECT_FALSE(t_.ActiveSelf("/Interstitial/Panel/Cross"));
    ASSERT_EQ(t_.GetShared("Pages.opened").AsList().size(), 1u);
    EXPECT_EQ(t_.GetShared("Pages.opened").AsList()[0].AsString(), "https://example.org/game0");
}

TEST_F(AdPlacements, NothingAnywhereShowsNothing) {
    // No games are promoted here, so the last step of the chain is empty too.
    Start(false, false);
    ShowInterstitial();
    t_.Frames(2);
    EXPECT_EQ(ShownA() + ShownB(), 0);
    EXPECT_FALSE(t_.Exists("AdOverlay"));
    EXPECT_FALSE(t_.Active("/Interstitial/Panel"));
    EXPECT_TRUE(t_.Toasts().empty());
}

TEST_F(AdPlacements, TheBigBannerIsShownWhenRequestedAndRemovedWhenHidden) {
    Start(true, true);
    t_.Call("BigBannerAd", "BigBannerAd.RequestBigBannerAd");
    t_.Real(0.6);
    EXPECT_TRUE(t_.Exists("MediumRectangleBox"));
    t_.Call("BigBannerAd", "BigBannerAd.HideBigBanner");
    t_.Frames(1);
    EXPECT_FALSE(t_.Exists("MediumRectangleBox"));
    // Requested and hidden at once (the pause menu): nothing ever shows.
    t_.Call("BigBannerAd", "BigBannerAd.RequestBigBannerAd");
    // The request is still loading when it is hidden. Waiting a full second, longer than the 0.5
    // second load, gives a late load the chance to bring the box up wrongly.
    t_.Call("BigBannerAd", "BigBannerAd.HideBigBanner");
    t_.Real(1);
    EXPECT_FALSE(t_.Exists("MediumRectangleBox"));
}

}  // namespace
}  // namespace ms::ads_test
