// The loading screens: their fixed waits, the banner, the percentage, and
// the help window before the very first mission.
#include <gtest/gtest.h>

#include "engine/testing/harness.hpp"
#include "game/ads/BigBannerAd.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace ms::frontend_test {
namespace {

// Runs two loading screens on the simulated clock and checks them shortly before and after they
// leave. In both, the percentage text follows the fill of the bar image. The menu screen moves on
// to Shop after its wait; the mission screen goes to Main_Scene after a longer wait or on skip.
// The stored Tutorial key links the mission tests: while it is unset the help window is shown and
// only skip leads on, and skip sets it to 1.
constexpr const char* kMenuLoading = R"({"objects": [
  {"name": "BigBannerAd", "components": [{"class": "BigBannerAd", "fields": {"Appid": "a", "adUnitId": "mrec"}}]},
  {"name": "Loading", "components": [{"class": "LoadingLevel", "fields": {"SceneName": "Shop",
     "LoadingImage": "/Bar", "loadingTxt": "/Percent"}}]},
  {"name": "Bar", "components": [{"class": "Image", "fields": {"fillAmount": 0.456}}]},
  {"name": "Percent", "components": [{"class": "Text"}]}
]})";

// The bar is written as full, so a test can tell that its animation starts it empty.
constexpr const char* kMissionLoading = R"({"objects": [
  {"name": "Loading", "components": [{"class": "loading_handler", "fields": {"TutorialWindow": "/Help",
     "LoadImage": "/Bar", "loading_text": "/Percent"}}]},
  {"name": "Bar", "components": [{"class": "Image", "fields": {"fillAmount": 1}}, {"class": "LoadingBar", "fields": {"duration": 2}}]},
  {"name": "Percent", "components": [{"class": "Text"}]},
  {"name": "Help", "active": false}
]})";

class Loading : public ::testing::Test {
protected:
    // The banner object may be absent from the current scene, which counts as not shown.
    bool BannerShown() {
        GameObject* banner = t_.game().Find("BigBannerAd");
        return banner && banner->GetComponent<BigBannerAd>()->shown();
    }
    Content content_{{{"MenuLoading", kMenuLoading}, {"MissionLoading", kMissionLoading}}, {"Shop", "Main_Scene"}};
    TestGame t_{content_.path()};
};

TEST_F(Loading, AMenuLoadingScreenShowsTheBannerWhileItWaitsFiveSeconds) {
    t_.Scene("MenuLoading");
    t_.Frames(1);
    // 0.456 is 45.6 percent, rounded to the nearest whole number.
    EXPECT_EQ(t_.Text("/Percent"), "46");
    t_.Wait(1);
    EXPECT_TRUE(BannerShown());
    t_.Wait(3.9);
    EXPECT_EQ(t_.SceneName(), "MenuLoading");
    t_.SetField("/Bar", "Image.fillAmount", 1.0);
    t_.Frames(1);
    EXPECT_EQ(t_.Text("/Percent"), "100");
    t_.Wait(0.2);
    EXPECT_EQ(t_.SceneName(), "Shop");
    EXPECT_TRUE(t_.Logged("HideBigBanner") || !BannerShown());
}

TEST_F(Loading, TheFirstMissionWaitsForSkipBehindTheHelpWindow) {
    t_.Scene("MissionLoading");
    EXPECT_TRUE(t_.Active("/Help"));
    // Far longer than the wait of a later mission, so the time alone does not end this screen.
    t_.Wait(20);
    EXPECT_EQ(t_.SceneName(), "MissionLoading");
    EXPECT_EQ(t_.Text("/Percent"), "100");
    t_.Call("Loading", "loading_handler.SkipButton");
    EXPECT_EQ(t_.Key("Tutorial"), 1);
    t_.Frames(1);
    EXPECT_EQ(t_.SceneName(), "Main_Scene");
}

TEST_F(Loading, LaterMissionsLoadAfterTheWaitOrAtOnceOnSkip) {
    t_.SetKey("Tutorial", 1);
    t_.Scene("MissionLoading");
    EXPECT_FALSE(t_.Active("/Help"));
    EXPECT_LT(t_.Fill("/Bar"), 0.05f);  // the bar's animation starts it empty
    t_.Wait(1);
    EXPECT_NEAR(t_.Fill("/Bar"), 0.5f, 0.02f);
    t_.Wait(1.5);
    EXPECT_EQ(t_.Fill("/Bar"), 1.0f);
    EXPECT_EQ(t_.Text("/Percent"), "100");
    // 1 + 1.5 + 6.7 = 9.2 s have passed, and 9.4 s after the next wait, so the automatic load
    // falls between the two. The bar was full long before, so it does not trigger the load.
    t_.Wait(6.7);
    EXPECT_EQ(t_.SceneName(), "MissionLoading");
    t_.Wait(0.2);
    EXPECT_EQ(t_.SceneName(), "Main_Scene");

    t_.Scene("MissionLoading");
    t_.Wait(1);
    t_.Call("Loading", "loading_handler.SkipButton");
    t_.Frames(1);
    EXPECT_EQ(t_.SceneName(), "Main_Scene");
}

}  // namespace
}  // namespace ms::frontend_test
