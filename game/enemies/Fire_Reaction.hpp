#pragma once
// A burning target: a weapon's hit drops coins, leaves a wreck, plays the
// bomb's blast and switches the whole target off; 3.5 s later the wreck and
// the fire effect are removed (the coins stay).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class AudioSource;

class Fire_Reaction : public Behaviour {
public:
    static constexpr double kClearSeconds = 3.5;
    static constexpr float kCoinHeight = 1.3f;

    Ref<GameObject> MainpParent;
    Ref<GameObject> spawnCar;  // template
    Ref<AudioSource> blast;
    Ref<GameObject> particles;
    Ref<GameObject> dumyforCar;
    Ref<GameObject> coin;
    Ref<GameObject> coins;  // template
    int firehitCount = 0;

    void DestroyThings();

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
