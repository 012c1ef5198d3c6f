#pragma once
// Level 1's first stage: 8 s after the level starts its enemies, a health
// pickup and two power pickups appear.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class level1 : public Behaviour {
public:
    Ref<GameObject> Enemies, Health, Power1, Power2;

    static constexpr double kReleaseAfter = 8;

    void OnEnable() override;

private:
    Routine Release();
};

}  // namespace ms
