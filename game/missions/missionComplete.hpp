#pragma once
// A button's action: the current level counts as won and the game goes back
// to its first scene.
#include "engine/core/component.hpp"

namespace ms {

class missionComplete : public Behaviour {
public:
    void LevelComplete();
};

}  // namespace ms
