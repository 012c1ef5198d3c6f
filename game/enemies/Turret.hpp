#pragma once
// A power pickup that reveals the turret button when a turret pickup enters it; turret() hides the button again.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Turret : public Behaviour {
public:
    Ref<GameObject> turret_btn;

    void turret();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
