#pragma once
// The robot's flying car: shortly after start the chosen robot's flying car is
// shown; its fire button spawns two shots.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class on_car : public Behaviour {
public:
    static constexpr double kShowDelay = 0.01;
    static constexpr double kShotSeconds = 3;

    std::vector<Ref<GameObject>> flying_car;  // per robot ("CurrentItemInPlay")
    Ref<GameObject> Fire_template;
    std::vector<Ref<GameObject>> Fire_points;  // the first two are used
    Ref<AudioSource> fire_sound;

    void Start() override;
    void tank_shooting();

private:
    void ShowCar();
};

}  // namespace ms
