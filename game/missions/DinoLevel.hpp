#pragma once
// The dino level's script: 25 s after the level starts the player goes on as
// the robot's dino, with the dino's buttons and a closer camera. Its
// class-level flag: the dino switch of this visit is still due.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

struct DinoLevelShared {
    bool dinoLevelchecker = false;
};

class DinoLevel : public Behaviour {
public:
    std::vector<Ref<GameObject>> dino_player;  // per robot ("CurrentItemInPlay")
    Ref<GameObject> Dino;                      // the one chosen at the switch
    Ref<GameObject> jmp_btn, car_btn, spiderBtn, robot_btns, robot, run_btn, rinoToRobotBtn, rinoBtns;
    Ref<GameObject> Map;                       // carries the mini-map

    static constexpr double kSwitchAfter = 25;

    void OnEnable() override;
    Routine delayy();
};

}  // namespace ms
