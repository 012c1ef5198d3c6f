#pragma once
// A power pickup that reveals the fire attack button; Fire_ATk() hides the button again.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class fireAttack : public Behaviour {
public:
    Ref<GameObject> FireAttack;

    void Fire_ATk();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
