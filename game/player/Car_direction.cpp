/*
 * Registers Car_direction; the cast turns the pointer to the inherited tank_location into a
 * Car_direction member pointer.
 */
#include "game/player/Car_direction.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterCar_direction(Registry& registry) {
    registry.Class<Car_direction>("Car_direction")
        .Field("tank_location", static_cast<Ref<GameObject> Car_direction::*>(&Car_direction::tank_location));
}

}  // namespace ms
