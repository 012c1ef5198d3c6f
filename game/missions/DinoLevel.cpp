/*
 * Arms a shared flag when enabled, waits, and then hands play from the robot to the dino chosen by
 * the stored item index. Camera, buttons, model and mini-map change in one go with no wait between
 * them, and the flag is lowered at the end to mark the switch as done.
 */
#include "game/missions/DinoLevel.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/store/store.hpp"
#include "kit/character/follow_camera.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {

void DinoLevel::OnEnable() {
    game().Shared<DinoLevelShared>().dinoLevelchecker = true;
    StartRoutine(delayy());
}

Routine DinoLevel::delayy() {
    co_await Wait(kSwitchAfter);
    bool& due = game().Shared<DinoLevelShared>().dinoLevelchecker;
    // Lowering the flag during the wait cancels the switch, and a second run of this routine finds
    // it already lowered and stops here.
    if (!due) co_return;
    // Read after the wait, so the robot index stored at that moment decides; index 0 is used when
    // none is stored.
    Dino = Pick(dino_player, store().GetInt("CurrentItemInPlay", 0));
    // A scene without a tagged camera, or one whose camera has no FollowCamera, skips this part
    // and still gets the rest of the switch.
    if (GameObject* camera = game().FindWithTag("MainCamera"))
        if (FollowCamera* follow = camera->GetComponent<FollowCamera>()) {
            follow->height = 1.6f;
            follow->distance = 4.5f;
            follow->target = Dino;  // the robot it followed is hidden from now on
        }
    // The list holds pointers to the fields, so no Ref is copied just to be hidden.
    for (const Ref<GameObject>* hidden : {&jmp_btn, &car_btn, &spiderBtn, &robot_btns, &robot, &run_btn, &rinoToRobotBtn})
        SetActive(*hidden, false);
    SetActive(Dino, true);
    SetActive(rinoBtns, true);
    if (MiniMap* map = Map ? Map->GetComponent<MiniMap>() : nullptr) map->SetTarget(Dino);
    due = false;
}

void RegisterDinoLevel(Registry& registry) {
    registry.Class<DinoLevel>("DinoLevel")
        .Field("dino_player", &DinoLevel::dino_player)
        .Field("Dino", &DinoLevel::Dino)
        .Field("jmp_btn", &DinoLevel::jmp_btn)
        .Field("car_btn", &DinoLevel::car_btn)
        .Field("spiderBtn", &DinoLevel::spiderBtn)
        .Field("robot_btns", &DinoLevel::robot_btns)
        .Field("robot", &DinoLevel::robot)
        .Field("run_btn", &DinoLevel::run_btn)
        .Field("rinoToRobotBtn", &DinoLevel::rinoToRobotBtn)
        .Field("rinoBtns", &DinoLevel::rinoBtns)
        .Field("Map", &DinoLevel::Map)
        .Op("delayy", &DinoLevel::delayy);
    registry.Shared<DinoLevelShared>("DinoLevel")
        .Field("dinoLevelchecker", &DinoLevelShared::dinoLevelchecker);
}

}  // namespace ms
