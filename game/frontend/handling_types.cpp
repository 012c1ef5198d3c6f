/*
 * Registers HandlingShared under the name "Handling", exposing only touchsmooth.
 */
#include "engine/content/registry.hpp"
#include "game/frontend/Handling.hpp"

namespace ms {

void RegisterHandlingShared(Registry& registry) {
    registry.Shared<HandlingShared>("Handling").Field("touchsmooth", &HandlingShared::touchsmooth);
}

}  // namespace ms
