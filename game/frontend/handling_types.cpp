#include "engine/content/registry.hpp"
#include "game/frontend/Handling.hpp"

namespace ms {

MS_REGISTER_TYPES(RegisterHandlingShared) {
    registry.Shared<HandlingShared>("Handling").Field("touchsmooth", &HandlingShared::touchsmooth);
}

}  // namespace ms
