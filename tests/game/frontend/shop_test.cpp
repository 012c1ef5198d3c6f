// The robot shop: browsing, buying with coins, and the robot stored for play.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/anim/animator.hpp"
#include "engine/testing/harness.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace ms::frontend_test {
namespace {

// The lists run in parallel: index 0 to 3 is robot A to D in every one of the five forms and in
// the prices, so B costs 1000, C 3000 and D 8000. Ownership is stored under keys that end in the
// same letter.
constexpr const char* kShop = R"({"objects": [
  {"name": "AdsManager", "components": [{"class": "InterstitialAds"},
     {"class": "videoAdManager", "fields": {"NetworkGameId": "b-1", "RewardPlayerPreference": "Score", "AmountOfReward": 500}},
     {"class": "RewardedVideo", "fields": {"AdUnit": "rv-1", "RewardPlayerPreference": "Score", "AmountOfReward": 500}}]},
  {"name": "Shop", "components": [{"class": "inapppurchase", "fields": {
     "items": ["/R/A", "/R/B", "/R/C", "/R/D"], "model": ["/M/A", "/M/B", "/M/C", "/M/D"],
     "CARS": ["/C/A", "/C/B", "/C/C", "/C/D"], "Drone_Ball": ["/D/A", "/D/B", "/D/C", "/D/D"],
     "Lions": ["/L/A", "/L/B", "/L/C", "/L/D"], "Animations": ["victory"], "Prices": [0, 1000, 3000, 8000],
     "price": "/Price", "TotalCoins": "/Coins", "BuyButton": "/Buy", "PlayButton": "/Play",
     "PlayerPreference": "Score", "Buy_canvas": "/Dialog", "left_B": "/Left", "right_B": "/Right",
     "ShopPannel": "/Extra"}}]},
  {"name": "R", "children": [
     {"name": "A", "active": false, "components": [{"class": "Animator"}]}, {"name": "B", "active": false},
     {"name": "C", "active": false}, {"name": "D", "active": false}]},
  {"name": "M", "children": [{"name": "A", "active": false}, {"name": "B", "active": false},
     {"name": "C", "active": false}, {"name": "D", "active": false}]},
  {"name": "C", "children": [{"name": "A", "active": false}, {"name": "B", "active": false},
     {"name": "C", "active": false}, {"name": "D", "active": false}]},
  {"name": "D", "children": [{"name": "A", "active": false}, {"name": "B", "active": false},
     {"name": "C", "active": false}, {"name": "D", "active": false}]},
  {"name": "L", "children": [{"name": "A", "active": false}, {"name": "B", "active": false},
     {"name": "C", "active": false}, {"name": "D", "active": false}]},
  {"name": "Price", "components": [{"class": "Text"}]}, {"name": "Coins", "components": [{"class": "Text"}]},
  {"name": "Buy", "active": false}, {"name": "Play"}, {"name": "Dialog", "active": false},
  {"name": "Left"}, {"name": "Right"}, {"name": "Extra", "active": false}
]})";

class Shop : public ::testing::Test {
protected:
    // The balance is stored before the scene loads, and the extra frame lets the updates that run
    // once a frame settle before anything is checked.
    void Open(int coins) {
        t_.SetKey("Score", coins);
        t_.Scene("Shop");
        t_.Frames(1);
    }
    void Call(const char* op) { t_.Call("Shop", std::string("inapppurchase.") + op); }
    // The five forms of robot `letter` are shown (or all hidden).
    void ExpectShown(char letter, bool shown) {
        // Checks all five lists each time, so a form left behind when the robot changes is caught,
        // and the message names the list and letter.
        for (const char* list : {"/R/", "/M/", "/C/", "/D/", "/L/"})
            EXPECT_EQ(t_.Active(list + std::string(1, letter)), shown) << list << letter;
    }
    // The second list provides the scenes that Play and back lead to, so the tests can check where
    // the game goes.
    Content content_{{{"Shop", kShop}}, {"LevelManagerLoading", "MainMenuLoading"}};
    TestGame t_{content_.path()};
};

TEST_F(Shop, AFirstVisitShowsTheFirstRobotOwnedAndEquipped) {
    Open(0);
    ExpectShown('A', true);
    ExpectShown('B', false);
    // The first robot becomes owned simply by opening the shop, even with no coins.
    EXPECT_EQ(t_.Key("itemA"), 1);
    EXPECT_EQ(t_.Text("/Price"), "EQUIPPED");
    EXPECT_TRUE(t_.Active("/Play"));
    EXPECT_FALSE(t_.Active("/Buy"));
    EXPECT_FALSE(t_.Active("/Left"));
    EXPECT_TRUE(t_.Active("/Right"));
    EXPECT_EQ(t_.Text("/Coins"), "0");
    EXPECT_EQ(t_.Object("/R/A")->GetComponent<Animator>()->state, "victory");
}

TEST_F(Shop, BrowsingShowsEachRobotWithItsFormsAndPriceAndStopsAtTheEnds) {
    // Marks the third robot as owned before the shop opens, so browsing meets one robot for sale
    // and one already bought.
    t_.SetKey("itemC", 1);
    Open(0);
    Call("PreviousItem");
    // Going back from the first robot stays at index 0 and does not wrap round to the last.
    EXPECT_EQ(t_.GetField("Shop", "inapppurchase.currentItem").AsNumber(), 0);
    Call("NextItem");
    ExpectShown('A', false);
    ExpectShown('B', true);
    EXPECT_EQ(t_.Text("/Price"), "1000");
    EXPECT_TRUE(t_.Active("/Buy"));
    EXPECT_FALSE(t_.Active("/Play"));
    Call("NextItem");
    EXPECT_EQ(t_.Text("/Price"), "EQUIPPED");  // owned before
    EXPECT_TRUE(t_.Active("/Play"));
    Call("NextItem");
    // The arrows are checked after a frame, as in Open.
    t_.Frames(1);
    EXPECT_FALSE(t_.Active("/Right"));
    EXPECT_TRUE(t_.Active("/Left"));
    // On the last robot only the effects replay.
    t_.SetShared("InappParticel2.particel_play", false);
    Call("NextItem");
    EXPECT_EQ(t_.GetField("Shop", "inapppurchase.currentItem").AsNumber(), 3);
    ExpectShown('D', true);
    EXPECT_TRUE(t_.GetShared("InappParticel2.particel_play").AsBool());
}

TEST_F(Shop, BuyingNeedsTheWholePriceAndAnEqualBalanceIsEnough) {
    // Each row is coins before, whether the purchase succeeds, and coins after. At a price of
    // 1000, 999 falls one short and is kept, 1000 leaves 0 and 1500 leaves 500.
    for (auto [coins, bought, left] : {std::tuple{999, false, 999}, {1000, true, 0}, {1500, true, 500}}) {
        SCOPED_TRACE(coins);
        // A game of its own for each row, so that a robot bought in one row is not already owned
        // in the next.
        TestGame t{content_.path()};
        t.SetKey("Score", coins);
        t.Scene("Shop");
        t.Call("Shop", "inapppurchase.NextItem");
        t.Call("Shop", "inapppurchase.Buy");
        EXPECT_EQ(t.Key("itemB"), bought ? 1 : 0);
        EXPECT_EQ(t.Key("Score"), left);
        // The dialog opens exactly when the purchase fails, and the play button shows exactly when
        // it succeeds.
        EXPECT_EQ(t.Active("/Dialog"), !bought);
        EXPECT_EQ(t.Active("/Play"), bought);
        EXPECT_EQ(t.Text("/Price"), bought ? "EQUIPPED" : "1000");
    }
}

TEST_F(Shop, PlayStoresTheRobotOnDisplayWhenOwnedElseTheOneBought) {
    // Exactly the price of the robot at index 2, two steps on from the first.
    Open(3000);
    Call("NextItem");
    Call("NextItem");
    Call("Buy");  // robot 2, all the coins
    Call("Play");
    EXPECT_EQ(t_.Key("CurrentItemInPlay"), 2);
    // The new scene is in place only after the next frame, while the stored choice can be read at
    // once.
    t_.Frames(1);
    EXPECT_EQ(t_.SceneName(), "LevelManagerLoading");

    // Granted through the key before the shop loads again, so robot 1 is owned without being
    // bought in this visit. Play must then store the one on display and replace the 2 from before.
    t_.SetKey("itemB", 1);
    t_.Scene("Shop");
    Call("NextItem");
    Call("Play");
    EXPECT_EQ(t_.Key("CurrentItemInPlay"), 1);

    // Browsing on to a robot not owned plays the one bought in this visit (none yet: the first).
    t_.Scene("Shop");
    Call("NextItem");
    Call("NextItem");
    Call("NextItem");
    // Robot 3 is on display and not owned. The result is 0, although robots 1 and 2 are owned and
    // 1 was the last one stored, so neither ownership nor the earlier choice decides here.
    Call("Play");
    EXPECT_EQ(t_.Key("CurrentItemInPlay"), 0);
}

TEST_F(Shop, TheVideoOfTheDialogPaysCoinsButUnlocksNothing) {
    Open(0);
    Call("NextItem");
    Call("Buy");
    ASSERT_TRUE(t_.Active("/Dialog"));
    // Uses Real where other tests use Wait.
    t_.Real(1);  // the video loads
    Call("WatchVideo");
    EXPECT_FALSE(t_.Active("/Dialog"));
    t_.Real(5);
    // The balance started at 0, so this is one payment of the 500 set in the scene.
    EXPECT_EQ(t_.Key("Score"), 500);
    EXPECT_EQ(t_.Key("itemB"), 0);
    // The 500 earned is still short of the 1000 for this robot, so buying opens the dialog again.
    Call("Buy");
    EXPECT_TRUE(t_.Active("/Dialog"));
    Call("HideBuy");
    EXPECT_FALSE(t_.Active("/Dialog"));
}

TEST_F(Shop, BackStopsTheTopBannerAndGoesHome) {
    Open(0);
    Call("shopopen");
    EXPECT_TRUE(t_.Active("/Extra"));
    Call("shopclose");
    EXPECT_FALSE(t_.Active("/Extra"));
    Call("back");
    // Leaving has to clear the shared banner flag as well as change the scene. It is checked
    // before the frame in which the scene changes.
    EXPECT_FALSE(t_.GetShared("BannerAd.showBanner").AsBool());
    t_.Frames(1);
    EXPECT_EQ(t_.SceneName(), "MainMenuLoading");
}

}  // namespace
}  // namespace ms::frontend_test
