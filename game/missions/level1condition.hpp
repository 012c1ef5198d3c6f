#pragma once
// Level 1's second stage: 15 s after the level starts, `Enemy` appears.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class level1condition : public Behaviour {
public:
    Ref<GameObject> Enemy;

    static constexpr double kReleaseAfter = 15;

    void OnEnable() override;

private:
    Routine Release();
};

}  // namespace ms
