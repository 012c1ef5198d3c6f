#pragma once
// Drag-to-spin for a preview model: while the player drags on it, every
// physics step turns its body about the vertical by the pointer's sideways
// movement ("Mouse X") times `speed`.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {

class playermovements : public Behaviour {
public:
    Ref<Rigidbody> rb;
    bool draging = false;
    float speed = 100;

    void Start() override;
    void OnPointerDown() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace ms
