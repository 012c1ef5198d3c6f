#pragma once
// On a rocket: hitting scenery or a traffic car pays 10 coins and shows the
// prize at the rocket for a second; a traffic car hit is removed.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class RocketEnemyDestroy : public Behaviour {
public:
    static constexpr int kCoins = 10;
    static constexpr float kPrizeHeight = 2.3f;
    static constexpr double kPrizeSeconds = 1.0;

    Ref<GameObject> Prise;  // template
    Vec3 position;

    void RocketDestroy();

    void OnTriggerEnter(Collider& other) override;

private:
    void Pay();
};

}  // namespace ms
