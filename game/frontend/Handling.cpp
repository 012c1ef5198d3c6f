#include "game/frontend/Handling.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterHandling(Registry& registry) {
    registry.Shared<HandlingShared>("Handling")
        .Field("touchsmooth", &HandlingShared::touchsmooth);
}

}  // namespace ms
