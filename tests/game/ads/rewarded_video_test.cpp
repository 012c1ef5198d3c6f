// Rewarded videos: what a finished, skipped, failed or missing video does for
// each reward kind, and the first network's video events.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/testing/harness.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ms::ads_test {
namespace {

class RewardedVideos : public ::testing::Test {
protected:
    // Both values are set before the scene loads, so its first video already finds them. The
    // defaults describe the good case: a video is available and is played to its end.
    void Start(bool fillB = true, const char* outcome = "finished") {
        t_.SetShared("AdNetworks.fillB", fillB ? 1 : 0);
        t_.SetShared("AdNetworks.videoOutcome", outcome);
        t_.Scene("Ads");
    }
    void Watch() {
        t_.Call("AdsManager", "RewardedVideo.ShowRewardedVideo");
        t_.Real(5);  // 3 s of video and 1 s before it closes
    }
    // The folder must exist before the game is built on its path and stay until the game is gone,
    // which this member order ensures.
    AdsContent content_;
    TestGame t_{content_.path()};
};

TEST_F(RewardedVideos, AFinishedPlainVideoPaysTheConfiguredAmountAndKeepsTheKind) {
    t_.SetKey("Score", 10);
    Start();
    Watch();
    // The 10 held before plus the scene's AmountOfReward of 75.
    EXPECT_EQ(t_.Key("Score"), 85);
    EXPECT_EQ(t_.GetShared("RewardedVideo.Reward_Check").AsString(), "Normal");
    EXPECT_EQ(t_.Toasts(), std::vector<std::string>{"Reward is Added"});
    EXPECT_TRUE(t_.Logged("The ad was successfully shown."));
    EXPECT_FALSE(t_.Exists("AdOverlay"));
}

TEST_F(RewardedVideos, APlainRewardOnANearlyFullBalanceStopsAtTheTop) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Only 10 below the largest int, so adding 75 directly would overflow. The balance has to stop
    // at the maximum instead.
    t_.SetKey("Score", kMax - 10);
    Start();
    Watch();
    EXPECT_EQ(t_.Key("Score"), kMax);
}

TEST_F(RewardedVideos, TheRewardComesOnlyOnceTheVideoHasPlayed) {
    Start();
    t_.Call("AdsManager", "RewardedVideo.ShowRewardedVideo");
    // The video lasts 3 seconds, so at 2.5 it is still on screen and nothing may be paid yet. Two
    // more seconds pass both its end and the second it takes to close.
    t_.Real(2.5);
    EXPECT_EQ(t_.Key("Score"), 0);
    EXPECT_TRUE(t_.Exists("AdOverlay"));
    t_.Real(2);
    EXPECT_EQ(t_.Key("Score"), 75);
}

// One way a video can end without a reward. The two null pointers differ: a null toast demands
// that no toast appears, while a null log leaves the log unchecked.
struct NotGrantedCase {
    bool fill;
    const char* outcome;
    const char* toast;  // nullptr: none
    const char* log;
};

// Inherits the fixture for its Start and Watch steps and adds the parameter, so the three outcomes
// share one test body.
class VideosNotGranted : public RewardedVideos, public ::testing::WithParamInterface<NotGrantedCase> {};

TEST_P(VideosNotGranted, ChangeNothingButTheirToastAndLog) {
    const NotGrantedCase& c = GetParam();
    t_.SetKey("Score", 10);
    Start(c.fill, c.outcome);
    // A kind other than Normal is set so the test can see that it survives: the player keeps the
    // pending reward and can try another video for it. A paid special reward goes back to Normal
    // instead.
    t_.SetShared("RewardedVideo.Reward_Check", "Double_The_Coins");
    Watch();
    EXPECT_EQ(t_.Key("Score"), 10);
    EXPECT_EQ(t_.GetShared("RewardedVideo.Reward_Check").AsString(), "Double_The_Coins");
    if (c.toast)
        EXPECT_EQ(t_.Toasts(), std::vector<std::string>{c.toast});
    else
        EXPECT_TRUE(t_.Toasts().empty());
    if (c.log) EXPECT_TRUE(t_.Logged(c.log));
    EXPECT_FALSE(t_.Exists("AdOverlay"));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, VideosNotGranted,
    ::testing::Values(NotGrantedCase{false, "finished", "No Video is Availble", nullptr},
                      NotGrantedCase{true, "skipped", "Reward is Gone Because You Skip the Video",
                                     "The ad was skipped before reaching the end."},
                      NotGrantedCase{true, "failed", nullptr, "The ad failed to be shown."}));

TEST_F(RewardedVideos, ASpecialRewardWithNoMissionDoesNotFailAndGoesBackToNormal) {
    Start();
    // The scene has only ad objects and no mission, so there is no player to revive. The reward
    // must still run through, show both toasts in this order and reset the kind.
    t_.SetShared("RewardedVideo.Reward_Check", "Revive_Player");
    Watch();
    EXPECT_EQ(t_.GetShared("RewardedVideo.Reward_Check").AsString(), "Normal");
    EXPECT_EQ(t_.Toasts(), (std::vector<std::string>{"Reward is Added", "Now You Have New Life"}));
}

TEST_F(RewardedVideos, TheFirstNetworksVideoLogsItsLoad) {
    Start();
    // Only the load is awaited, 0.6 seconds against a load time of 0.5, and no video is shown.
    t_.Real(0.6);
    EXPECT_TRUE(t_.Logged("HandleRewardBasedVideoLoaded event received"));
}

}  // namespace
}  // namespace ms::ads_test
