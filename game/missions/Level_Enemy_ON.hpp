#pragma once
// Waves by kill count: the first group at once, the next one each time the
// counter reaches 1, 2 and 3, and the last four groups together at 4.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Level_Enemy_ON : public Behaviour {
public:
    std::vector<Ref<GameObject>> Enemies;  // at least 8 groups; missing ones are skipped

    void OnEnable() override;
    void Update() override;
};

}  // namespace ms
