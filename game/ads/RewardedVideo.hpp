#pragma once
// Rewarded videos, on the object named "AdsManager". Its class-level field
// names what the next finished video grants.
#include <string>

#include "engine/core/component.hpp"

namespace ms {

struct RewardedVideoShared {
    std::string Reward_Check = "Normal";
};

class RewardedVideo : public Behaviour {
public:
    void ShowRewardedVideo();
};

}  // namespace ms
