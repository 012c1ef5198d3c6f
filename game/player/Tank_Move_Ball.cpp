/*
 * Registers Tank_Move_Ball; the cast turns the pointer to the inherited tank_location into a
 * Tank_Move_Ball member pointer.
 */
#include "game/player/Tank_Move_Ball.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterTank_Move_Ball(Registry& registry) {
    registry.Class<Tank_Move_Ball>("Tank_Move_Ball")
        .Field("tank_location", static_cast<Ref<GameObject> Tank_Move_Ball::*>(&Tank_Move_Ball::tank_location));
}

}  // namespace ms
