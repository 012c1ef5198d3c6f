#pragma once
// A scripted two-model transformation show: one model is shown, then swapped
// for the other with an effect, then everything is hidden.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class transformationmodels : public Behaviour {
public:
    Ref<GameObject> Player, Car, Partical;
    float i = 1, j = 1;  // robot-to-car show: robot for i s, then car and effect for j s
    float x = 1, y = 1;  // car-to-robot show: car for x s, then robot and effect for y s

    void Robottransformation();
    void Robottransformationrevers();

private:
    Routine Show(Ref<GameObject> first, Ref<GameObject> second, double firstSeconds, double secondSeconds);
};

}  // namespace ms
