// The daily rewards list and the gift offer in the OnlineDemo scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.hpp"
#include "engine/ui/button.hpp"
#include "kit/ads/ad_network_a.hpp"
#include "kit/ads/ad_network_b.hpp"

namespace ms {
namespace {

constexpr const char* kBox = "/DailyRewardsPanel/RewardsCanvas";

std::string In(const char* name) { return std::string(kBox) + "/" + name; }

// The place in the list is stored, so it carries over from one scene load to the next. Each load
// allows one claim, which is why the loop reloads the scene before every round.
TEST(DailyRewardsList, ClaimsPayTheEntriesInOrderAndWrapToTheFirst) {
    TestGame t;
    int score = 0;
    const int amounts[] = {100, 250, 500, 100};
    // The stored index after claiming entry i is (i + 1) % 3, so the third claim puts it back to 0
    // and the fourth pays 100 again. The score runs 100, 350, 850, 950.
    const int next[] = {1, 2, 0, 1};
    for (int claim = 0; claim < 4; ++claim) {
        SCOPED_TRACE(claim);
        t.Scene("OnlineDemo");
        t.Press("/DailyRewardsPanel/Open");
        ASSERT_TRUE(t.Active(kBox));
        EXPECT_TRUE(t.Active(In("Notification")));
        EXPECT_FALSE(t.Active(In("NoMoreRewards")));
        EXPECT_EQ(t.Text(In("Amount")), "+" + std::to_string(amounts[claim]));
        t.Press(In("Claim"));
        score += amounts[claim];
        EXPECT_EQ(t.Key("Score"), score);
        EXPECT_EQ(t.Key("Next_Reward_Index"), next[claim]);
        EXPECT_EQ(t.Text("/DailyRewardsPanel/Coins"), std::to_string(score));
        EXPECT_TRUE(t.Active(In("NoMoreRewards")));
        EXPECT_FALSE(t.Active(In("Notification")));
        t.Press(In("Claim"));  // the same visit pays once
        EXPECT_EQ(t.Key("Score"), score);
    }
}

TEST(DailyRewardsList, AClaimAddsToTheBalanceAsStoredAtThatMoment) {
    TestGame t;
    t.Scene("OnlineDemo");
    t.SetKey("Score", 1000);  // coins earned after the panel was first shown
    t.Press("/DailyRewardsPanel/Open");
    t.Press(In("Claim"));
    // 1000 + 100: a balance remembered from the scene's start, when it was 0, would give 100 and
    // wipe out the coins earned since.
    EXPECT_EQ(t.Key("Score"), 1100);
    EXPECT_EQ(t.Text("/DailyRewardsPanel/Coins"), "1100");
}

TEST(DailyRewardsList, ItsButtonsAreWiredOnceHoweverOftenTheSceneStarts) {
    TestGame t;
    for (int visit = 0; visit < 2; ++visit) t.Scene("OnlineDemo");
    // A handler added again by the second scene start would make the size 2, and one press would
    // then run it twice.
    for (const char* name : {"Close", "Close2", "Claim"})
        EXPECT_EQ(t.Object(In(name))->GetComponent<Button>()->onClick.size(), 1u) << name;
    for (const char* close : {"Close", "Close2"}) {
        t.Press("/DailyRewardsPanel/Open");
        EXPECT_TRUE(t.Active(kBox));
        t.Press(In(close));
        EXPECT_FALSE(t.Active(kBox)) << close;
    }
}

class GiftOffer : public ::testing::Test {
protected:
    // The network state is set before the scene loads, so it already holds when the gift timer
    // starts.
    void Start(const char* network) {
        t_.SetShared("Reachability.forced", network);
        t_.Scene("OnlineDemo");  // gift_time 30
    }
    bool Shown() { return t_.Active("/Gift/GiftPanel"); }
    TestGame t_;
};

TEST_F(GiftOffer, OnlineTheOfferComesEveryGiftTimePlusSixSecondsAndStaysUpSix) {
    Start("wifi");
    const struct {
        double wait;
        bool shown;
    } steps[] = {{29.9, false}, {0.2, true}, {5.8, true}, {0.2, false}, {29.7, false}, {0.2, true}};
    // The waits are steps, not times. Added up, the checks fall at 29.9, 30.1, 35.9, 36.1, 65.8
    // and 66 s: the offer comes at 30, goes at 36, and the next 30 s count from there.
    double at = 0;
    for (const auto& step : steps) {
        t_.Wait(step.wait);
        at += step.wait;
        EXPECT_EQ(Shown(), step.shown) << "at " << at << " s";
    }
}

TEST_F(GiftOffer, OfflineAtTheMomentOfAnOfferShowsNothingUntilTheNextOne) {
    Start("none");
    t_.Wait(30.1);
    EXPECT_FALSE(Shown());
    // Coming back online doesn't bring the missed offer back: there is still nothing at 60.1 s,
    // and the panel is up at 66.1 s.
    t_.SetShared("Reachability.forced", "carrier");
    t_.Wait(30);
    EXPECT_FALSE(Shown());  // the next offer is 6 s plus gift_time after the skipped one
    t_.Wait(6);
    EXPECT_TRUE(Shown());
}

TEST_F(GiftOffer, TwoAcceptedOffersPayFiftyEachWithAnInterstitialAndARejectPaysNothing) {
    Start("wifi");
    t_.Real(1);  // the ad networks load
    // The two networks are counted together, so the test holds whichever of them shows the
    // interstitial.
    const auto shown = [&] { return AdNetworkA::Of(t_.game()).shownCount() + AdNetworkB::Of(t_.game()).shownCount(); };
    for (int offer = 1; offer <= 2; ++offer) {
        // Offers are 36 s apart and stay up for 6, so each wait ends just after one has come:
        // 30.1, 66.1 and, for the rejected one, 102.1 s of waiting.
        t_.Wait(offer == 1 ? 30.1 : 36);
        ASSERT_TRUE(Shown()) << offer;
        t_.Press("/Gift/GiftPanel/Accept");
        EXPECT_FALSE(Shown());
        EXPECT_EQ(t_.Key("Score"), 50 * offer);
        EXPECT_EQ(shown(), offer);
        t_.Call("/Gift", "gift_reward.accept_gift");  // no offer up: nothing
        EXPECT_EQ(t_.Key("Score"), 50 * offer);
    }
    t_.Wait(36);
    ASSERT_TRUE(Shown());
    t_.Press("/Gift/GiftPanel/Reject");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(t_.Key("Score"), 100);
}

}  // namespace
}  // namespace ms
