/*
 * Registers Lion_Hand and exposes its picture reference LLion_Hand by name.
 */
#include "game/player/Lion_Hand.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterLion_Hand(Registry& registry) {
    registry.Class<Lion_Hand>("Lion_Hand").Field("LLion_Hand", &Lion_Hand::LLion_Hand);
}

}  // namespace ms
