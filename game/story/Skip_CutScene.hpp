#pragma once
// Drops the opening cutscene at once on the levels that start without one.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class GameHandler;

class Skip_CutScene : public Behaviour {
public:
    Ref<GameHandler> Cut_Skip;

    void Start() override;

    static bool Skips(int level);
};

}  // namespace ms
