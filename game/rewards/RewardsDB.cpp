/*
 * Looks up daily rewards by position in two parallel lists and registers those lists as the fields
 * "amounts" and "types".
 */
#include "game/rewards/RewardsDB.hpp"

#include "engine/content/registry.hpp"

namespace ms::DailyRewardSystem {

Reward RewardsDB::GetReward(int index) const {
    Reward reward;
    // An index outside the list gives the default reward, 0 coins, rather than an error.
    if (index < 0 || index >= rewardsCount()) return reward;
    const auto at = static_cast<std::size_t>(index);
    reward.Amount = amounts[at];
    if (at < types.size()) reward.Type = types[at];
    return reward;
}

}  // namespace ms::DailyRewardSystem

namespace ms {

void RegisterRewardsDB(Registry& registry) {
    registry.Class<DailyRewardSystem::RewardsDB>("RewardsDB")
        .Field("amounts", &DailyRewardSystem::RewardsDB::amounts)
        .Field("types", &DailyRewardSystem::RewardsDB::types);
}

}  // namespace ms
