#pragma once
// Level 4's hostages: `MAn` is taken away 19 s after the level starts, and
// `MAn1` raises his hands while the counter is 1 to 3.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class level4condition : public Behaviour {
public:
    Ref<GameObject> MAn, MAn1;

    void OnEnable() override;
    void Update() override;
    Routine dellay();
};

}  // namespace ms
