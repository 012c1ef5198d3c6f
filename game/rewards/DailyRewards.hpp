#pragma once
// The daily rewards panel: offers the next entry of the reward list each
// time its scene starts and pays its coins when claimed, moving on to the
// following entry (the first again after the last).
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/RewardsDB.hpp"

namespace ms::DailyRewardSystem {

class DailyRewards : public Behaviour {
public:
    Ref<Text> coinsText;
    Ref<GameObject> rewardsCanvas;
    Ref<Button> openButton, closeButton, closeButton2, claimButton;
    Ref<Text> rewardAmountText;
    Ref<GameObject> rewardsNotification;
    Ref<GameObject> noMoreRewardsPanel;
    Ref<RewardsDB> rewardsDB;
    Ref<ParticleSystem> fxCoins;
    int nextRewardIndex = 0;

    void Start() override;
    void CheckforReward();
    void OnClaimButtonClick();
    void OpenRewards();
    void CloseRewards();

private:
    void Wire(Ref<Button>& button, const char* operation);
    void ShowCoins();
    void StopCoins();
};

}  // namespace ms::DailyRewardSystem
