#include "game/missions/Add_Enemy.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterAdd_Enemy(Registry& registry) {
    registry.Shared<Add_EnemyShared>("Add_Enemy")
        .Field("Check_Cutscene", &Add_EnemyShared::Check_Cutscene);
}

}  // namespace ms
