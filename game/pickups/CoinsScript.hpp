#pragma once
// The player's coin collector: a coin ("coins") shows the coin indicator, and
// 1.25 s later pays 20 coins and hides it; a bonus coin ("bonusCoins") counts
// toward the mission objective at once and flashes the bonus indicator.
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class CoinsScript : public Behaviour {
public:
    static constexpr int kCoin = 20;

    Ref<GameObject> CoinImage, bonusCoinImage;
    Ref<AudioSource> coinsSOund;

    void OnTriggerEnter(Collider& other) override;

private:
    Routine Coin();
    Routine Bonus();
};

}  // namespace ms
