#pragma once
// Rewarded videos, on the object named "AdsManager". Showing one always goes
// to the second network's rewarded placement; the first network's rewarded
// video is loaded and its events logged.
#include <string>

#include "engine/core/component.hpp"

namespace ms {

struct RewardedVideoShared {
    std::string Reward_Check = "Normal";  // what the next finished video grants
};

class RewardedVideo : public Behaviour {
public:
    std::string AdUnit;
    std::string RewardPlayerPreference = "Score";
    int AmountOfReward = 0;

    void Start() override;
    void ShowRewardedVideo();
    void RequestRewardBasedVideo();
};

}  // namespace ms
