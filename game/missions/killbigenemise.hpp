#pragma once
// Releases the big enemy (`E1`) at counter 2 when its class-level release
// permission is raised. Nothing in the game raises it, so the release happens
// only where a level or a test raises it.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

struct killbigenemiseShared {
    bool condition = false;
};

class killbigenemise : public Behaviour {
public:
    Ref<GameObject> E1;

    void Update() override;
};

}  // namespace ms
