#pragma once
// A shop robot that attacks when touched: "Attack23", a shot effect after
// 1.7 s, and no further taps until 3.7 s have passed.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class InappAnimation : public Behaviour {
public:
    Ref<GameObject> Shoot_Particel, Shoot_Position;

    void OnPointerDown() override;

private:
    Routine Attack();
};

}  // namespace ms
