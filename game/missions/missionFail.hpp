#pragma once
// The failure panel's reveal: its title, its text and three buttons appear
// one after the other.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class missionFail : public Behaviour {
public:
    Ref<GameObject> MCFail, MC_Text, btn1, btn2, btn3;

    void OnEnable() override;
    Routine Reveal();
};

}  // namespace ms
