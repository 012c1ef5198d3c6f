#pragma once
// The daily rewards' list: entries in order, each a type (only coins) and an amount.
#include <vector>

#include "engine/core/component.hpp"

namespace ms::DailyRewardSystem {

enum class RewardType { Coins = 0 };

struct Reward {
    RewardType Type = RewardType::Coins;
    int Amount = 0;
};

class RewardsDB : public Behaviour {
public:
    std::vector<int> amounts;  // entry i pays amounts[i]
    std::vector<RewardType> types;  // entry i's type; a missing one is coins

    int rewardsCount() const { return static_cast<int>(amounts.size()); }
    Reward GetReward(int index) const;
};

}  // namespace ms::DailyRewardSystem
