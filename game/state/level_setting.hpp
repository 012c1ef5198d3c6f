#pragma once
// On each level root: places the player at the level's start point and
// publishes the level's kill target.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

struct level_settingShared {
    int enemies_count = 0;  // the kill target of the active level
};

class level_setting : public Behaviour {
public:
    int enemies = 0;
    Ref<GameObject> Position;
    Ref<GameObject> Player;  // the object tagged "Player"

    void OnEnable() override;
    void Update() override;
};

}  // namespace ms
