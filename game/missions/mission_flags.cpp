// The level scripts' class-level flags, as scenarios see them.
#include "engine/content/registry.hpp"
#include "game/missions/Add_Enemy.hpp"
#include "game/missions/CarLevel.hpp"
#include "game/missions/DinoLevel.hpp"
#include "game/missions/OneByOne.hpp"

namespace ms {

// Each line publishes one field of a shared struct under its script's name. The strings are what
// scenarios refer to, so renaming a C++ member must leave them as they are.
void RegisterMissionFlags(Registry& registry) {
    registry.Shared<CarLevelShared>("CarLevel").Field("Robotcanvas", &CarLevelShared::Robotcanvas);
    registry.Shared<Add_EnemyShared>("Add_Enemy").Field("Check_Cutscene", &Add_EnemyShared::Check_Cutscene);
    registry.Shared<DinoLevelShared>("DinoLevel").Field("dinoLevelchecker", &DinoLevelShared::dinoLevelchecker);
    registry.Shared<OneByOneShared>("OneByOne").Field("condition", &OneByOneShared::condition);
}

}  // namespace ms
