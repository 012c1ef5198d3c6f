#pragma once
// The coin balance as the game sees it. The store is the truth: the balance
// lives under "Score", and Coins() always reads it from there. `coins` is the
// balance last set through a view: the run's class-level GameData.coins for a
// view of the game, the view's own for a view of a bare store.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/game.hpp"
#include "engine/store/store.hpp"

namespace ms {

inline constexpr std::string_view kCoinsKey = "Score";

// Coin and level arithmetic is done in 64 bits and brought back to int here,
// held at the ends of the range instead of wrapping:
// Saturate(std::int64_t{coins} + reward).
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

struct GameDataShared {
    int coins = 0;
};

class GameData {
    Store* store_;
    int own_ = 0;

public:
    explicit GameData(Store& store) : store_(&store), coins(own_) {}
    explicit GameData(Game& game) : store_(&game.store()), coins(game.Shared<GameDataShared>().coins) {}
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The balance last set: through any view of the run, or through this view of a bare store (0 until then).
    int& coins;

    int Coins() const;
    void SetCoins(int value);
    // Adds `amount` (or takes it, when negative), held within int.
    void AddCoins(int amount);
};

}  // namespace ms
