#pragma once
// The gift offer: every `gift_time` seconds of game time, while the device
// reports a network, the gift panel shows for up to 6 s; accepting it shows
// an interstitial and pays 50 coins.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class gift_reward : public Behaviour {
public:
    Ref<GameObject> gift_panel;
    float gift_time = 0;  // 0: the setting "gift.interval_seconds"

    void Start() override;
    void accept_gift();
    void reject_gift();

private:
    Routine GiftCycle();
};

}  // namespace ms
