#pragma once
// The coin balance as the game sees it. The store is the truth: the balance
// lives under "Score", and Coins() always reads it from there.
#include <string_view>

#include "engine/store/store.hpp"

namespace ms {

inline constexpr std::string_view kCoinsKey = "Score";

class GameData {
public:
    explicit GameData(Store& store) : store_(&store) {}

    // The balance last set through this view (0 until then).
    int coins = 0;

    int Coins() const;
    void SetCoins(int value);

private:
    Store* store_;
};

}  // namespace ms
