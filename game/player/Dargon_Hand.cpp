/*
 * Registers Dargon_Hand and exposes its picture reference DDragon_Hand by name.
 */
#include "game/player/Dargon_Hand.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterDargon_Hand(Registry& registry) {
    registry.Class<Dargon_Hand>("Dargon_Hand").Field("DDragon_Hand", &Dargon_Hand::DDragon_Hand);
}

}  // namespace ms
