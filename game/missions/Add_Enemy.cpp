/*
 * Polls a shared flag each frame and, on two levels, answers it once by starting the tank form and
 * hiding the robot's controls.
 */
#include "game/missions/Add_Enemy.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "game/player/Transformation.hpp"

namespace ms {

void Add_Enemy::OnEnable() {
    // The flag is shared rather than owned by this object, so a value left from an earlier visit
    // is cleared before Update can see it.
    game().Shared<Add_EnemyShared>().Check_Cutscene = false;
    level_ = store().GetInt("CurrentLevel", 0);
}

void Add_Enemy::Update() {
    bool& over = game().Shared<Add_EnemyShared>().Check_Cutscene;
    // On other levels the flag is left as it is; the level number is the one read in OnEnable.
    if ((level_ != 9 && level_ != 29) || !over) return;
    if (Function_Call) Function_Call->Robot_Tank();
    SetActive(Robot_Button, false);
    SetActive(Robot_Canves, false);
    // Switches this script off after acting, so a later raise of the flag is not answered until it
    // is enabled again.
    SetEnabled(false);
    over = false;
}

void RegisterAdd_Enemy(Registry& registry) {
    registry.Class<Add_Enemy>("Add_Enemy")
        .Field("Function_Call", &Add_Enemy::Function_Call)
        .Field("Robot_Button", &Add_Enemy::Robot_Button)
        .Field("Robot_Canves", &Add_Enemy::Robot_Canves);
    registry.Shared<Add_EnemyShared>("Add_Enemy")
        .Field("Check_Cutscene", &Add_EnemyShared::Check_Cutscene);
}

}  // namespace ms
