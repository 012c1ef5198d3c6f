#pragma once
// The animation of a loading bar: fills the image on its object from 0 to
// exactly 1 over `duration` seconds of game time.
#include "engine/core/component.hpp"

namespace ms {

class LoadingBar : public Behaviour {
public:
    float duration = 4;

    void Start() override;
    void Update() override;
};

}  // namespace ms
