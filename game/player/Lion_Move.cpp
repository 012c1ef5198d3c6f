/*
 * Registers Lion_Move; the cast retypes the inherited tank_location pointer as a Lion_Move member.
 */
#include "game/player/Lion_Move.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterLion_Move(Registry& registry) {
    registry.Class<Lion_Move>("Lion_Move")
        .Field("tank_location", static_cast<Ref<GameObject> Lion_Move::*>(&Lion_Move::tank_location));
}

}  // namespace ms
