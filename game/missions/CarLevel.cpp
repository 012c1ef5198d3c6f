#include "game/missions/CarLevel.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterCarLevel(Registry& registry) {
    registry.Shared<CarLevelShared>("CarLevel")
        .Field("Robotcanvas", &CarLevelShared::Robotcanvas);
}

}  // namespace ms
