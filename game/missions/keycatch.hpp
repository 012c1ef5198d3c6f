#pragma once
// A place that shows the remote (`remote`) to collect when the player arrives; it counts nothing.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class keycatch : public Behaviour {
public:
    Ref<GameObject> remote;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
