/*
 * Registers Car_Move; the cast retypes the inherited tank_location pointer as a Car_Move member.
 */
#include "game/player/Car_Move.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterCar_Move(Registry& registry) {
    registry.Class<Car_Move>("Car_Move")
        .Field("tank_location", static_cast<Ref<GameObject> Car_Move::*>(&Car_Move::tank_location));
}

}  // namespace ms
