// The coin collectors and the bonus coin: what each pays, when, and that a
// coin pays once.
#include <gtest/gtest.h>

#include "tests/game/pickups/pickups_fixture.hpp"

namespace ms::pickups_test {
namespace {

// The second coin is touched while the first is still unpaid. At 1.25 s the first has paid 20, but
// the second, 0.75 s old, has not; half a second later the total is 40. Ordinary coins leave the
// objective count at 0.
TEST(CoinsScript, EachCoinPaysTwentyAfterItsOwnDelayAndTheIndicatorGoesWithTheFirst) {
    PickupTest p;
    p.Touch("/P1", "/Coins/C1");
    EXPECT_FALSE(p.t.Exists("/Coins/C1"));
    EXPECT_TRUE(p.t.Active("/UI/Coin"));
    p.t.Wait(0.47);
    p.Touch("/P1", "/Coins/C2");  // 0.5 s after the first
    EXPECT_EQ(p.t.Key("Score"), 0);
    p.t.Wait(0.72);  // 1.25 s after the first touch
    EXPECT_EQ(p.t.Key("Score"), 20);
    // The first coin's payment hides the indicator although the second coin is still waiting to
    // pay.
    EXPECT_FALSE(p.t.Active("/UI/Coin"));
    EXPECT_EQ(p.t.GetField("/Sounds/Coin", "AudioSource.timesPlayed").AsNumber(), 2);
    p.t.Wait(0.5);
    EXPECT_EQ(p.t.Key("Score"), 40);
    EXPECT_EQ(p.NOK(), 0);
}

// The extra two seconds outlast the delay of an ordinary coin, so a late payment would be seen.
TEST(CoinsScript, ABonusCoinCountsTowardTheObjectiveButPaysNothing) {
    PickupTest p;
    p.Touch("/P1", "/Coins/B1");
    EXPECT_EQ(p.NOK(), 1);
    EXPECT_FALSE(p.t.Exists("/Coins/B1"));
    EXPECT_TRUE(p.t.Active("/UI/Bonus"));
    p.t.Wait(0.5);
    EXPECT_FALSE(p.t.Active("/UI/Bonus"));
    p.t.Wait(2);
    EXPECT_EQ(p.t.Key("Score"), 0);
    EXPECT_EQ(p.NOK(), 1);
}

// Starting from 100 shows that the coin adds to the score and does not replace it. The effects
// overlap, so the count of CoinFx falls from 2 to 1 to 0 as each one ends.
TEST(CoinsScriptPrefab, PaysAtOnceAndRemovesEachEffectOnItsOwnTime) {
    PickupTest p;
    p.t.SetKey("Score", 100);
    p.Touch("/P2", "/Coins/C1");
    EXPECT_EQ(p.t.Key("Score"), 120);
    p.t.Wait(0.5);
    p.Touch("/P2", "/Coins/B1");
    EXPECT_EQ(p.t.Key("Score"), 120);
    EXPECT_EQ(p.NOK(), 1);
    EXPECT_EQ(p.t.Tagged("CoinFx").size(), 2u);
    p.t.Wait(0.5);  // the coin's effect is 1 s old
    EXPECT_EQ(p.t.Tagged("CoinFx").size(), 1u);
    p.t.Wait(1.5);  // the bonus effect is 2 s old
    EXPECT_TRUE(p.t.Tagged("CoinFx").empty());
    // The script's reference reads null once its effects are gone.
    EXPECT_EQ(p.t.GetField("/P2", "CoinsScriptPrefab.obj").ToJson(), "null");
}

// The checks 0.1 s apart enclose the moment of payment. The bonus coin stays in the scene after
// the touch, so this collector does not consume it.
TEST(Get_coins, PaysTenAfterOneSecondAndAHalfAndIgnoresBonusCoins) {
    PickupTest p;
    p.Touch("/P3", "/Coins/C3");
    EXPECT_TRUE(p.t.Active("/UI/Coin3"));
    p.t.Wait(1.5);
    EXPECT_EQ(p.t.Key("Score"), 0);
    p.t.Wait(0.1);
    EXPECT_EQ(p.t.Key("Score"), 10);
    EXPECT_FALSE(p.t.Active("/UI/Coin3"));
    p.Touch("/P3", "/Coins/B2");
    EXPECT_TRUE(p.t.Exists("/Coins/B2"));
    EXPECT_EQ(p.NOK(), 0);
}

// This coin is untagged and carries its own script, so the objective event comes from the coin and
// not from the collector on /P3.
TEST(BonusCoin, ThePlayerTakesItOnceForOneObjectiveEvent) {
    PickupTest p;
    p.Touch("/P3", "/Coins/Bonus");
    EXPECT_EQ(p.NOK(), 1);
    EXPECT_FALSE(p.t.Exists("/Coins/Bonus"));
    EXPECT_EQ(p.t.Key("Score"), 0);
}

}  // namespace
}  // namespace ms::pickups_test
