#pragma once
// The map's next-level action: opens the level after the current one and
// rebuilds the map.
#include "engine/core/component.hpp"

namespace ms {

class LevelManagerFunctions : public Behaviour {
public:
    void NextLevelOpen();
};

}  // namespace ms
