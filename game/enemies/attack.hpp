#pragma once
// A power pickup that reveals the extra attack button; Attack() hides the button again.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class attack : public Behaviour {
public:
    Ref<GameObject> E_Attack;

    void Attack();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
