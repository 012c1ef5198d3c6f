/*
 * Shows the flying car that belongs to the stored robot number and fires shots on request. Start
 * only schedules the showing, while tank_shooting is offered by name through the registry and
 * gives each shot its own timed removal.
 */
#include "game/player/on_car.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"

namespace ms {

void on_car::Start() { Invoke(&on_car::ShowCar, kShowDelay); }

// With nothing stored, the car at index 0 is taken.
void on_car::ShowCar() { SetActive(Pick(flying_car, store().GetInt("CurrentItemInPlay", 0)), true); }

void on_car::tank_shooting() {
    if (fire_sound) fire_sound->Play();
    // The sound has already played by now, so it is heard even without a shot template.
    if (!Fire_template) return;
    for (int i = 0; i < 2; ++i) {
        const Ref<GameObject> point = Pick(Fire_points, i);
        // An unset point costs only its own shot; the other one still fires.
        if (!point) continue;
        GameObject& shot = game().Instantiate(*Fire_template, point->transform().position(), Quat::Identity());
        game().Destroy(shot, kShotSeconds);
    }
}

void Registeron_car(Registry& registry) {
    registry.Class<on_car>("on_car")
        .Field("flying_car", &on_car::flying_car)
        .Field("Fire_template", &on_car::Fire_template)
        .Field("Fire_points", &on_car::Fire_points)
        .Field("fire_sound", &on_car::fire_sound)
        .Op("tank_shooting", &on_car::tank_shooting);
}

}  // namespace ms
