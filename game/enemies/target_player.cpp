/*
 * Keeps this object at a camera chosen anew each frame from the player's shared form number.
 */
#include "game/enemies/target_player.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "game/player/Transformation.hpp"

namespace ms {

// Gives a target to start from, which form 7 would otherwise lack.
void target_player::OnEnable() { Target = RobotCamera; }

void target_player::Update() {
    const int form = game().Shared<TransformationShared>().vehicleNumber;
    GameObject* found = nullptr;
    if (form == 0 || form == 1 || form == 2) {
        found = game().FindWithTag("CarCamera");
    } else if (form != 7) {
        found = game().FindWithTag("MainCamera");
    }
    // Form 7 keeps the previous target and still follows it. For other forms a failed search falls
    // back: form 1 with no `CarCamera` object found uses `RobotCamera`.
    if (form != 7) Target = found ? Ref<GameObject>(found) : RobotCamera;
    if (Target) transform().SetPosition(Target->transform().position());
}

void Registertarget_player(Registry& registry) {
    registry.Class<target_player>("target_player")
        .Field("RobotCamera", &target_player::RobotCamera)
        .Field("Target", &target_player::Target);
}

}  // namespace ms
