#pragma once
// Releases the next enemy (`E1`) when the first kill takes the counter to 1.
// Its class-level flag: an enemy has died since it last acted (raised by the
// death hook of every enemy).
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

struct OneByOneShared {
    bool condition = false;
};

class OneByOne : public Behaviour {
public:
    Ref<GameObject> E1;

    void Update() override;
};

}  // namespace ms
