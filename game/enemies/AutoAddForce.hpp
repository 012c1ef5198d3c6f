#pragma once
// Pushes a physics body once, when its object becomes active, along
// `direction` in the object's own axes.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Rigidbody;

class AutoAddForce : public Behaviour {
public:
    float force = 3500;
    Ref<Rigidbody> target;
    Vec3 direction{0, 0, -1};

    void OnEnable() override;
};

}  // namespace ms
