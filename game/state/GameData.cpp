#include "game/state/GameData.hpp"

namespace ms {

int GameData::Coins() const { return store_->GetInt(kCoinsKey, 0); }

void GameData::SetCoins(int value) {
    store_->SetInt(kCoinsKey, value);
    coins = value;
}

void GameData::AddCoins(int amount) { SetCoins(Saturate(std::int64_t{Coins()} + amount)); }

}  // namespace ms
