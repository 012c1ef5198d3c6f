#pragma once
// Rolls the ball form: every frame a push along the input axes ("Horizontal"
// across, "Vertical" ahead, in world space) times `speed`.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {

class ballrotate : public Behaviour {
public:
    float speed = 20;
    Ref<Rigidbody> rb;  // the ball; its own body when unset

    void Start() override;
    void Update() override;
};

}  // namespace ms
