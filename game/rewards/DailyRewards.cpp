/*
 * Shows a reward panel, pays the entry at nextRewardIndex and moves that index round the list held
 * by rewardsDB. Start restores the index from the store before CheckforReward displays its amount,
 * and a claim writes the advanced index back. The notification object doubles as the flag that a
 * claim is open: CheckforReward shows it and OnClaimButtonClick hides it. No date or clock is
 * consulted.
 */
#include "game/rewards/DailyRewards.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/state/GameData.hpp"

namespace ms::DailyRewardSystem {

namespace {

constexpr std::string_view kNextKey = "Next_Reward_Index";

}  // namespace

void DailyRewards::Start() {
    nextRewardIndex = game().store().GetInt(kNextKey);
    ShowCoins();
    Wire(openButton, "OpenRewards");
    Wire(closeButton, "CloseRewards");
    Wire(closeButton2, "CloseRewards");
    Wire(claimButton, "OnClaimButtonClick");
    CheckforReward();
    StopAllRoutines();
}

void DailyRewards::Wire(Ref<Button>& button, const char* operation) {
    if (!button) return;
    // Dropping earlier handlers keeps one click from running an operation twice if Start wires the
    // button again.
    button->onClick.clear();
    // operation has to be a name registered with Op below, since the button holds it as text and
    // not as a method pointer.
    button->onClick.push_back({Ref<GameObject>(&gameObject()), "DailyRewards", operation, {}});
}

void DailyRewards::ShowCoins() {
    if (coinsText) coinsText->text = std::to_string(GameData(game()).Coins());
}

void DailyRewards::OpenRewards() {
    if (rewardsCanvas) rewardsCanvas->SetActive(true);
}

void DailyRewards::CloseRewards() {
    if (rewardsCanvas) rewardsCanvas->SetActive(false);
}

void DailyRewards::CheckforReward() {
    if (noMoreRewardsPanel) noMoreRewardsPanel->SetActive(false);
    if (rewardsNotification) rewardsNotification->SetActive(true);
    // Without a list or entries the label keeps its text.
    if (rewardAmountText && rewardsDB && rewardsDB->rewardsCount() > 0)
        rewardAmountText->text = "+" + std::to_string(rewardsDB->GetReward(nextRewardIndex).Amount);
}

void DailyRewards::OnClaimButtonClick() {
    // Once claimed, the panel shows "no more rewards" until its scene starts again.
    if (!rewardsDB || rewardsDB->rewardsCount() == 0 || (rewardsNotification && !rewardsNotification->activeSelf()))
        return;
    // A stored index can lie outside the list, for example 6 when it now has five entries; it then
    // starts over at 0.
    if (nextRewardIndex < 0 || nextRewardIndex >= rewardsDB->rewardsCount()) nextRewardIndex = 0;
    const Reward reward = rewardsDB->GetReward(nextRewardIndex);
    if (reward.Type == RewardType::Coins) {
        game().log().Info("<color=yellow>Coins Claimed : </color>+" + std::to_string(reward.Amount));
        GameData(game()).AddCoins(reward.Amount);
        if (fxCoins) fxCoins->Play();
        // Reads the total back, so it has to follow AddCoins.
        ShowCoins();
        Invoke(&DailyRewards::StopCoins, 2.5);
    }
    // With five entries, a claim at 4 goes to 5 and wraps to 0, so the stored index stays in the
    // list.
    if (++nextRewardIndex >= rewardsDB->rewardsCount()) nextRewardIndex = 0;
    game().store().SetInt(kNextKey, nextRewardIndex);
    if (noMoreRewardsPanel) noMoreRewardsPanel->SetActive(true);
    if (rewardsNotification) rewardsNotification->SetActive(false);
}

void DailyRewards::StopCoins() {
    if (fxCoins) fxCoins->Stop();
}

}  // namespace ms::DailyRewardSystem

namespace ms {

void RegisterDailyRewards(Registry& registry) {
    using DailyRewardSystem::DailyRewards;
    registry.Class<DailyRewards>("DailyRewards")
        .Field("coinsText", &DailyRewards::coinsText)
        .Field("rewardsCanvas", &DailyRewards::rewardsCanvas)
        .Field("openButton", &DailyRewards::openButton)
        .Field("closeButton", &DailyRewards::closeButton)
        .Field("closeButton2", &DailyRewards::closeButton2)
        .Field("claimButton", &DailyRewards::claimButton)
        .Field("rewardAmountText", &DailyRewards::rewardAmountText)
        .Field("rewardsNotification", &DailyRewards::rewardsNotification)
        .Field("noMoreRewardsPanel", &DailyRewards::noMoreRewardsPanel)
        .Field("rewardsDB", &DailyRewards::rewardsDB)
        .Field("fxCoins", &DailyRewards::fxCoins)
        .Field("nextRewardIndex", &DailyRewards::nextRewardIndex)
        .Op("CheckforReward", &DailyRewards::CheckforReward)
        .Op("OnClaimButtonClick", &DailyRewards::OnClaimButtonClick)
        .Op("OpenRewards", &DailyRewards::OpenRewards)
        .Op("CloseRewards", &DailyRewards::CloseRewards);
}

}  // namespace ms
