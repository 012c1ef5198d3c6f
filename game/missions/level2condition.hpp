#pragma once
// Level 2's hostage: `Man` raises his hands while the counter is 1 or 2.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class level2condition : public Behaviour {
public:
    Ref<GameObject> Man;

    void Update() override;
};

}  // namespace ms
