#pragma once
// Scenery that a rocket knocks out for 3 s: its mesh hides and its box
// collider goes off, so rockets pass, then both come back.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class BoxCollider;
class MeshRenderer;

class ENV_Again : public Behaviour {
public:
    static constexpr double kOutSeconds = 3.0;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Restore();

    Ref<MeshRenderer> mesh_;
    Ref<BoxCollider> box_;
};

}  // namespace ms
