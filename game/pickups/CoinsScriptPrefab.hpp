#pragma once
// A coin collector that shows a coin effect where the player is: a coin
// ("coins") pays 20 coins at once and its effect goes after 1 s; a bonus coin
// ("bonusCoins") counts toward the mission objective and its effect goes
// after 2 s. Each effect copy is removed on its own time.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class CoinsScriptPrefab : public Behaviour {
public:
    static constexpr int kCoin = 20;
    static constexpr double kCoinEffect = 1;
    static constexpr double kBonusEffect = 2;

    Ref<GameObject> CoinImage;  // template of the effect
    Ref<GameObject> obj, obj1;  // the last coin and bonus effects

    void OnTriggerEnter(Collider& other) override;

private:
    GameObject* Effect(double seconds);
};

}  // namespace ms
