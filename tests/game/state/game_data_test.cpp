/*
 * Checks that the coin balance is the number stored under "Score" and that adding to it stops at
 * the limits of int. A GameData is a view on a store: Coins() reads the store at each call, while
 * the field holds the balance last set through a view and can fall behind. The tests change the
 * store directly and through views to tell the two apart, first on a bare store, then in a running
 * game. The last ones cover Saturate, which holds a 64-bit result within int, and the same limits
 * in AddCoins.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/state/GameData.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

TEST(GameData, CoinsReadTheBalanceStoredUnderScore) {
    std::unique_ptr<Store> store = OpenMemoryStore();
    GameData data(*store);
    EXPECT_EQ(data.Coins(), 0);

    // Zero and negative balances come back as stored; reading doesn't clamp them.
    for (int balance : {250, 0, -40, 2147483647}) {
        store->SetInt("Score", balance);
        EXPECT_EQ(data.Coins(), balance);
    }
    // Text under the key reads as 0, neither as an error nor as the number stored before it.
    store->SetString("Score", "lots");
    EXPECT_EQ(data.Coins(), 0);
}

TEST(GameData, SetCoinsWritesTheStoreAndTheField) {
    std::unique_ptr<Store> store = OpenMemoryStore();
    GameData data(*store);

    data.SetCoins(120);
    // The default of -1 tells a missing key from a written balance.
    EXPECT_EQ(store->GetInt("Score", -1), 120);
    EXPECT_EQ(data.coins, 120);
    EXPECT_EQ(GameData(*store).Coins(), 120);

    data.SetCoins(75);
    EXPECT_EQ(store->GetInt("Score", -1), 75);
    EXPECT_EQ(data.coins, 75);
    EXPECT_EQ(data.Coins(), 75);
}

TEST(GameData, TheStoreNotTheFieldIsTheBalance) {
    std::unique_ptr<Store> store = OpenMemoryStore();
    GameData data(*store);
    data.SetCoins(10);

    store->SetInt("Score", 99);  // another view, or the shop, spent or earned

    EXPECT_EQ(data.Coins(), 99);
    EXPECT_EQ(data.coins, 10);
}

TEST(GameData, TheBalanceOutlivesTheRun) {
    TempDir folder;
    const std::filesystem::path file = folder.path() / kStoreFileName;
    Log log;
    log.SetEcho(false);
    {
        // The store is closed at the end of this block, so the second opening has to get the
        // balance from the file.
        std::unique_ptr<Store> store = OpenStore(file, log);
        GameData(*store).SetCoins(640);
    }
    std::unique_ptr<Store> store = OpenStore(file, log);
    EXPECT_EQ(GameData(*store).Coins(), 640);
    EXPECT_TRUE(log.Lines().empty());
}

// The class-level view a scenario names: `Coins` is the stored "Score", `coins`
// the run's last set balance, which every view of the game shares.
TEST(GameData, TheRunsViewIsSharedAndReachableByName) {
    TestGame t;
    // Setting the key alone leaves the field at 0; setting GameData.Coins moves both.
    auto run = t.Run(
        "set Score 300\n"
        "expect shared GameData.Coins == 300\n"
        "expect shared GameData.coins == 0\n"
        "setshared GameData.Coins 450\n"
        "expect key Score == 450\n"
        "expect shared GameData.coins == 450\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    // Each of these views is a temporary, yet the next one sees 500, as the field belongs to the
    // run and not to the view.
    GameData(t.game()).AddCoins(50);
    EXPECT_EQ(t.Key("Score"), 500);
    EXPECT_EQ(GameData(t.game()).coins, 500);
    EXPECT_EQ(t.GetShared("GameData.coins").AsNumber(), 500);

    t.game().store().SetInt("Score", 20);  // the shop spent
    EXPECT_EQ(t.GetShared("GameData.Coins").AsNumber(), 20);
    EXPECT_EQ(t.GetShared("GameData.coins").AsNumber(), 500);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(GameData, SaturateHoldsSumsAndProductsAtTheEndsOfInt) {
    struct Case {
        std::int64_t value;
        int held;
    };
    // One operand is widened before each sum or product. In plain int the arithmetic would
    // overflow before Saturate saw the value.
    const Case cases[] = {
        {std::int64_t{2147483600} + 200, kMax},  // a win on a nearly full balance
        {std::int64_t{kMax} * 100, kMax},        // the reward of a huge kill count
        {std::int64_t{kMin} - 1, kMin},          // the level before the lowest stored level
        {std::int64_t{kMin} * 2, kMin},
        {std::int64_t{kMax}, kMax},
        {std::int64_t{kMin}, kMin},
        {std::int64_t{-5} + 3, -2},
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Saturate(c.value), c.held) << c.value;
}

TEST(GameData, AddCoinsNeverWrapsTheBalance) {
    struct Case {
        int balance, amount, after;
    };
    // The pair kMin and kMax adds up to -1, so two extreme operands alone must not trigger the
    // limit; only the result counts.
    const Case cases[] = {
        {2147483600, 200, kMax}, {kMax, 1, kMax}, {kMax, kMax, kMax}, {kMin, -1, kMin},
        {kMin, kMax, -1},        {50, 700, 750},  {100, -30, 70},
    };
    std::unique_ptr<Store> store = OpenMemoryStore();
    for (const Case& c : cases) {
        store->SetInt("Score", c.balance);
        GameData data(*store);
        data.AddCoins(c.amount);
        EXPECT_EQ(store->GetInt("Score", 0), c.after) << c.balance << " + " << c.amount;
        EXPECT_EQ(data.coins, c.after);
    }
}

}  // namespace
}  // namespace ms
