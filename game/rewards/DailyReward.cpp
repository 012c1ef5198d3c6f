/*
 * Drives the claim button through a stored timer string with three forms: empty before the first
 * claim, "Standby" from a claim until the date service answers, and then the claim's time of day.
 * Start and rewardClicked run CheckTime, which locks the button, fetches the date and lets
 * UpdateTime choose between opening it and starting the countdown in ConfigureTimer. Update drains
 * that countdown and asks for another check at zero, so the countdown itself opens nothing.
 */
#include "game/rewards/DailyReward.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "game/rewards/DateClient.hpp"
#include "game/state/GameData.hpp"

namespace ms {

namespace {

constexpr std::string_view kTimerKey = "_timer";
constexpr std::string_view kDateKey = "_date";
constexpr int kClaimCoins = 100;

}  // namespace

void DailyReward::Start() {
    timer_ = game().store().GetString(kTimerKey);
    if (timer_.empty()) {
        game().log().Info("==> Enableing button");
        EnableButton();
        return;
    }
    DisableButton();
    StartRoutine(CheckTime());
}

void DailyReward::EnableButton() {
    open_ = true;
    if (timerButton) timerButton->interactable = true;
    if (timeLabel) timeLabel->text = "Daily Reward";
    _value = 1;
    if (_progress) _progress->fillAmount = 1;
    if (coinImage) coinImage->SetActive(true);
}

void DailyReward::DisableButton() {
    open_ = false;
    if (timerButton) timerButton->interactable = false;
    if (timeLabel) timeLabel->text = "NOT READY";
    if (coinImage) coinImage->SetActive(false);
}

void DailyReward::SetTimer(std::string text) {
    timer_ = std::move(text);
    game().store().SetString(kTimerKey, timer_);
}

Routine DailyReward::CheckTime() {
    DisableButton();
    // Has to follow DisableButton, which writes its own label text.
    if (timeLabel) timeLabel->text = "Checking the time";
    game().log().Info("==> Checking for new time");
    // Called for its effect: it creates the client if there is none, and the client's Awake sets
    // the address that Fetch requests.
    DateClient::Of(game());
    bool ok = false;
    co_await DateClient::Fetch(game(), ok);
    if (!ok) co_return;  // stays "Checking the time" until a later check gets an answer
    UpdateTime();
    game().log().Info("==> Time check complete!");
}

void DailyReward::UpdateTime() {
    Store& store = game().store();
    const long long today = DateClient::CurrentDateNumber(game());
    // First answer after a claim: its time and date are stored as the claim's, so the wait runs
    // from the answer and not from the click.
    if (timer_ == "Standby") {
        SetTimer(DateClient::CurrentTime(game()));
        store.SetInt(kDateKey, static_cast<int>(today));
        game().log().Info("Day had passed - configuring now");
        ConfigureTimer();
        return;
    }
    const long long claimed = store.GetInt(kDateKey);
    // Dates are compared as numbers such as 20240315, so a later day is a larger number. A new day
    // opens the button even if the configured wait is not over.
    if (claimed < today) {
        game().log().Info("Day has passed");
        EnableButton();
    } else if (claimed == today) {
        game().log().Info("Same Day - configuring now");
        ConfigureTimer();
    } else {
        game().log().Info("error with date");
    }
}

void DailyReward::ConfigureTimer() {
    const long long start = TimeSpanSeconds(timer_);
    if (start < 0) {
        game().log().Error("ERROR: daily reward: the stored claim time \"" + timer_.substr(0, 32) +
                           "\" is not a time of day");
        return;
    }
    _startTime = static_cast<double>(start);
    _endTime = std::max(0.0, hours * 3600.0 + minutes * 60.0 + seconds);
    // Claimed at 10:00:00 with a one hour wait and checked at 10:45:00: elapsed is 2700,
    // _remainingTime 900 and _value 0.25.
    const double elapsed = static_cast<double>(TimeSpanSeconds(DateClient::CurrentTime(game()))) - _startTime;
    _remainingTime = _endTime - elapsed;
    _value = _endTime > 0 ? static_cast<float>(std::clamp(_remainingTime / _endTime, 0.0, 1.0)) : 0.f;
    if (_progress) _progress->fillAmount = _value;
    // Comes after _value is set, since EnableButton resets it and the image to full.
    if (elapsed >= _endTime) {
        _timerComplete = true;
        EnableButton();
    } else {
        _timerComplete = false;
        DisableButton();
        _timerIsReady = true;
    }
}

void DailyReward::Update() {
    if (!_timerIsReady || _timerComplete || timer_.empty()) return;
    // Each frame takes its share of the whole wait, so 0.25 of 3600 s lasts 900 s; a zero wait
    // empties at once.
    _value -= _endTime > 0 ? static_cast<float>(game().time().deltaTime / _endTime) : 1.f;
    if (_progress) _progress->fillAmount = std::max(0.f, _value);
    if (_value <= 0) {
        game().log().Info("==> Validating time to make sure no speed hack!");
        StartRoutine(CheckTime());
        // Keeps the next frames from starting further checks; ConfigureTimer clears it when it
        // locks the button again.
        _timerComplete = true;
    }
}

void DailyReward::rewardClicked() {
    if (!open_) return;  // locked: nothing is paid twice
    open_ = false;
    if (Reward_Text) Reward_Text->SetActive(true);
    if (Paritcel) Paritcel->Play();
    GameData(game()).AddCoins(kClaimCoins);
    game().log().Info("==> Claim Button Clicked");
    game().log().Info("YOU EARN " + std::to_string(RewardToEarn) + " REWARDS");
    // Must be stored before CheckTime runs, as UpdateTime recognises a fresh claim by it. Being in
    // the store, it also lets a restart finish the claim.
    SetTimer("Standby");
    Invoke(&DailyReward::StopParticles, 2.5);
    StartRoutine(CheckTime());
}

void DailyReward::StopParticles() {
    if (Paritcel) Paritcel->Stop();
}

void RegisterDailyReward(Registry& registry) {
    registry.Class<DailyReward>("DailyReward")
        .Field("timeLabel", &DailyReward::timeLabel)
        .Field("timerButton", &DailyReward::timerButton)
        .Field("_progress", &DailyReward::_progress)
        .Field("coinImage", &DailyReward::coinImage)
        .Field("hours", &DailyReward::hours)
        .Field("minutes", &DailyReward::minutes)
        .Field("seconds", &DailyReward::seconds)
        .Field("_timerComplete", &DailyReward::_timerComplete)
        .Field("_timerIsReady", &DailyReward::_timerIsReady)
        .Field("_startTime", &DailyReward::_startTime)
        .Field("_endTime", &DailyReward::_endTime)
        .Field("_remainingTime", &DailyReward::_remainingTime)
        .Field("_value", &DailyReward::_value)
        .Field("RewardToEarn", &DailyReward::RewardToEarn)
        .Field("Paritcel", &DailyReward::Paritcel)
        .Field("Reward_Text", &DailyReward::Reward_Text)
        .Op("rewardClicked", &DailyReward::rewardClicked);
}

}  // namespace ms
