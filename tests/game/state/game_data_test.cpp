#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/state/GameData.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

TEST(GameData, CoinsReadTheBalanceStoredUnderScore) {
    std::unique_ptr<Store> store = OpenMemoryStore();
    GameData data(*store);
    EXPECT_EQ(data.Coins(), 0);

    for (int balance : {250, 0, -40, 2147483647}) {
        store->SetInt("Score", balance);
        EXPECT_EQ(data.Coins(), balance);
    }
    store->SetString("Score", "lots");
    EXPECT_EQ(data.Coins(), 0);
}

TEST(GameData, SetCoinsWritesTheStoreAndTheField) {
    std::unique_ptr<Store> store = OpenMemoryStore();
    GameData data(*store);

    data.SetCoins(120);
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
        std::unique_ptr<Store> store = OpenStore(file, log);
        GameData(*store).SetCoins(640);
    }
    std::unique_ptr<Store> store = OpenStore(file, log);
    EXPECT_EQ(GameData(*store).Coins(), 640);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace ms
