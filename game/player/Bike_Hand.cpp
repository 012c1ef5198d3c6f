/*
 * Registers Bike_Hand with its one field, the hand object BBike_Hand.
 */
#include "game/player/Bike_Hand.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterBike_Hand(Registry& registry) {
    registry.Class<Bike_Hand>("Bike_Hand").Field("BBike_Hand", &Bike_Hand::BBike_Hand);
}

}  // namespace ms
