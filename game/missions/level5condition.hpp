#pragma once
// Level 5: at the fourth counted event a car to drive and its point appear,
// with a canvas whose button (`play`) closes it.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class level5condition : public Behaviour {
public:
    Ref<GameObject> Car, Car_Point, Canves;

    void LateUpdate() override;
    void play();

private:
    bool shown_ = false;
};

}  // namespace ms
