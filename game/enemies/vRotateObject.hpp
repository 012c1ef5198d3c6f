#pragma once
// Spins its object about its own axes (wheels, propellers).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class vRotateObject : public Behaviour {
public:
    Vec3 rotationSpeed;  // degrees per second about x, y, z

    void Update() override;
};

}  // namespace ms
