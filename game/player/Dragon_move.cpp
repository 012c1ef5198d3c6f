/*
 * Registers Dragon_move; the cast retypes the inherited tank_location pointer as a Dragon_move
 * member.
 */
#include "game/player/Dragon_move.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterDragon_move(Registry& registry) {
    registry.Class<Dragon_move>("Dragon_move")
        .Field("tank_location", static_cast<Ref<GameObject> Dragon_move::*>(&Dragon_move::tank_location));
}

}  // namespace ms
