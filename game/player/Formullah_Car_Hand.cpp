/*
 * Registers Formullah_Car_Hand and exposes its picture reference, spelled Formulla_Car_Hand, under
 * that name.
 */
#include "game/player/Formullah_Car_Hand.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterFormullah_Car_Hand(Registry& registry) {
    registry.Class<Formullah_Car_Hand>("Formullah_Car_Hand").Field("Formulla_Car_Hand", &Formullah_Car_Hand::Formulla_Car_Hand);
}

}  // namespace ms
