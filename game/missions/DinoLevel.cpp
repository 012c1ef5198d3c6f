#include "game/missions/DinoLevel.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterDinoLevel(Registry& registry) {
    registry.Shared<DinoLevelShared>("DinoLevel")
        .Field("dinoLevelchecker", &DinoLevelShared::dinoLevelchecker);
}

}  // namespace ms
