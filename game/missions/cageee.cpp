/*
 * Compares the shared kill counter with the level's target each frame and plays the release once.
 */
#include "game/missions/cageee.hpp"

#include "engine/anim/animator.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/state/GameHandler.hpp"
#include "game/state/level_setting.hpp"

namespace ms {

void cageee::OnEnable() {
    // Looked up once here, so the animator is at hand when the cage opens.
    if (Robot) RobotAnim = Robot->GetComponentInChildren<Animator>(true);
}

void cageee::Update() {
    // The counter may stay at the target for many frames; the latch keeps the animation and the
    // timed removal from being requested again.
    if (freed_ || game().Shared<GameHandlerShared>().NOK != game().Shared<level_settingShared>().enemies_count) return;
    freed_ = true;
    SetActive(cage, false);
    if (RobotAnim) RobotAnim->Play("Victory2");
    if (Robot) game().Destroy(*Robot, 5);
}

void RegisterCageee(Registry& registry) {
    registry.Class<cageee>("cageee")
        .Field("Robot", &cageee::Robot)
        .Field("cage", &cageee::cage)
        .Field("RobotAnim", &cageee::RobotAnim);
}

}  // namespace ms
