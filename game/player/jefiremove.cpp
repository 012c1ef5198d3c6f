/*
 * Registers jefiremove, a ShotMover with its own marker tag, together with the inherited
 * `tank_location`.
 */
#include "game/player/jefiremove.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void Registerjefiremove(Registry& registry) {
    registry.Class<jefiremove>("jefiremove")
        .Field("tank_location", static_cast<Ref<GameObject> jefiremove::*>(&jefiremove::tank_location));
}

}  // namespace ms
