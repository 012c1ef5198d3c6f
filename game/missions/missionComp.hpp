#pragma once
// The victory panel's reveal: its parts appear one after the other, the stars
// of the mission just won 1.5 s apart, then the buttons.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class missionComp : public Behaviour {
public:
    Ref<GameObject> MCCanvas, MC_Image, ScoreText, Double_COins;
    Ref<GameObject> star1, star2, star3;
    Ref<GameObject> Next, Home, restart;

    void OnEnable() override;
    Routine Reveal();
};

}  // namespace ms
