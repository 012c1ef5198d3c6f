/*
 * Registers ball_direction, which adds only a marker tag to ShotMover, with its inherited
 * `tank_location`.
 */
#include "game/player/ball_direction.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void Registerball_direction(Registry& registry) {
    // The cast makes the inherited member a member pointer of ball_direction itself.
    registry.Class<ball_direction>("ball_direction")
        .Field("tank_location", static_cast<Ref<GameObject> ball_direction::*>(&ball_direction::tank_location));
}

}  // namespace ms
