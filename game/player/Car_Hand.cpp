/*
 * Registers Car_Hand with the content registry and exposes CCar_Hand by name.
 */
#include "game/player/Car_Hand.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterCar_Hand(Registry& registry) {
    registry.Class<Car_Hand>("Car_Hand").Field("CCar_Hand", &Car_Hand::CCar_Hand);
}

}  // namespace ms
