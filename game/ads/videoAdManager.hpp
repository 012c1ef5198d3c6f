#pragma once
// The second ad network: its interstitial and its "rewardedVideo" placement,
// with the rewarded videos' results. On the object named "AdsManager".
#include <string>

#include "engine/core/component.hpp"
#include "kit/ads/ad_types.hpp"

namespace ms {

class videoAdManager : public Behaviour {
public:
    std::string NetworkGameId;
    std::string RewardPlayerPreference = "Score";  // stored key of the plain reward
    int AmountOfReward = 0;

    void Start() override;
    void ShowAd();
    void ShowRewardedAd();
    void ShowRewardedAd_withoutReward();
    bool CheckNetworkVideo() const;
    bool CheckNetworkRewardedVideo() const;

private:
    void HandleShowResult(AdResult result);
};

// Grants what the finished video was for, by the reward kind: double coins,
// a revive, or the plain reward `amount` under `key`. Back to "Normal" after a special kind.
void GrantVideoReward(Game& game, const std::string& key, int amount);

}  // namespace ms
