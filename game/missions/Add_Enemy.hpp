#pragma once
// The tank level's script: once the opening cutscene is over, on levels 9 and
// 29, the robot turns into the tank and the robot's controls go. Its
// class-level flag: the opening cutscene is over (raised by the mission
// controller).
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Transformation;

struct Add_EnemyShared {
    bool Check_Cutscene = false;
};

class Add_Enemy : public Behaviour {
public:
    Ref<Transformation> Function_Call;
    Ref<GameObject> Robot_Button, Robot_Canves;

    void OnEnable() override;
    void Update() override;

private:
    int level_ = 0;  // "CurrentLevel" when it became active
};

}  // namespace ms
