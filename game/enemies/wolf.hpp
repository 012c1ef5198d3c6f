#pragma once
// A power pickup that reveals the wolf button; Wolf() hides the button again.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class wolf : public Behaviour {
public:
    Ref<GameObject> Wolf_btn;

    void Wolf();

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
