#pragma once
// The daily claim button: pays 100 coins, then locks for the configured wait.
// The wait is timed against the date service, never the device clock; a
// progress image drains while the player waits, but only a time check opens
// the button again.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class DailyReward : public Behaviour {
public:
    Ref<Text> timeLabel;
    Ref<Button> timerButton;
    Ref<Image> _progress;
    Ref<GameObject> coinImage;
    int hours = 0, minutes = 0, seconds = 0;
    bool _timerComplete = false, _timerIsReady = false;
    // Time spans, in seconds.
    double _startTime = 0, _endTime = 0, _remainingTime = 0;
    float _value = 1;
    int RewardToEarn = 0;
    Ref<ParticleSystem> Paritcel;
    Ref<GameObject> Reward_Text;

    void Start() override;
    void Update() override;
    void rewardClicked();

private:
    Routine CheckTime();
    void UpdateTime();
    void ConfigureTimer();
    void EnableButton();
    void DisableButton();
    void StopParticles();
    void SetTimer(std::string text);

    std::string timer_;  // the stored "_timer", kept in step with the store
    bool open_ = false;  // the button is enabled: a claim pays
};

}  // namespace ms
