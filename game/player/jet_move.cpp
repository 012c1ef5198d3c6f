/*
 * Registers jet_move, a ShotMover with its own marker tag, together with the inherited
 * `tank_location`.
 */
#include "game/player/jet_move.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void Registerjet_move(Registry& registry) {
    registry.Class<jet_move>("jet_move")
        .Field("tank_location", static_cast<Ref<GameObject> jet_move::*>(&jet_move::tank_location));
}

}  // namespace ms
