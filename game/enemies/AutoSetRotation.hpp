#pragma once
// Sets its object's world orientation once, when it becomes active.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class AutoSetRotation : public Behaviour {
public:
    Vec3 rotationSet;  // degrees

    void OnEnable() override;
};

}  // namespace ms
