#pragma once
// Meat released piece by piece: `E2` to `E4` are hidden when it starts, and
// counter 1 to 4 releases `E1` to `E4` when its class-level permission is
// raised. Nothing in the game raises it, so only the hiding has an effect
// unless a level or a test raises it.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

struct meatonebyoneShared {
    bool condition = false;
};

class meatonebyone : public Behaviour {
public:
    Ref<GameObject> E1, E2, E3, E4;

    void OnEnable() override;
    void Update() override;
};

}  // namespace ms
