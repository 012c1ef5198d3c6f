/*
 * Keeps the coin balance in the store and mirrors each value set into `coins`; additions start
 * from the stored balance, not from the mirror.
 */
#include "game/state/GameData.hpp"

#include "engine/content/registry.hpp"

namespace ms {

int GameData::Coins() const { return store_->GetInt(kCoinsKey, 0); }

void GameData::SetCoins(int value) {
    store_->SetInt(kCoinsKey, value);
    coins = value;
}

// Near the top of the range the sum stops: 2147483600 + 100 gives 2147483647.
void GameData::AddCoins(int amount) { SetCoins(Saturate(std::int64_t{Coins()} + amount)); }

namespace {
int ReadCoins(Game& game) { return GameData(game).Coins(); }
void WriteCoins(Game& game, int value) { GameData(game).SetCoins(value); }
}  // namespace

void RegisterGameData(Registry& registry) {
    registry.Shared<GameDataShared>("GameData")
        .Field("coins", &GameDataShared::coins)
        .Property("Coins", &ReadCoins, &WriteCoins);
}

}  // namespace ms
