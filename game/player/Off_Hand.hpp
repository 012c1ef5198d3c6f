#pragma once
// Puts the shop tutorial away: once the stored step "HandImage" reaches 6 it
// hides its own object, every frame.
#include "engine/core/component.hpp"

namespace ms {

class Off_Hand : public Behaviour {
public:
    static constexpr int kDone = 6;

    void Update() override;
};

}  // namespace ms
