/*
 * Registers robot_direction, a ShotMover with its own marker tag, together with the inherited
 * `tank_location`.
 */
#include "game/player/robot_direction.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void Registerrobot_direction(Registry& registry) {
    registry.Class<robot_direction>("robot_direction")
        .Field("tank_location", static_cast<Ref<GameObject> robot_direction::*>(&robot_direction::tank_location));
}

}  // namespace ms
