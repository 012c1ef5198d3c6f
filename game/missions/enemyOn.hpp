#pragma once
// Three enemies dropped in one after another (2 s, 4 s, 6 s after the level
// starts) by a helicopter that leaves at 13 s.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class enemyOn : public Behaviour {
public:
    Ref<GameObject> first_enemy, second_enemy, third_enemy, Helicopter;

    void OnEnable() override;

private:
    Routine Release();
};

}  // namespace ms
