#pragma once
// Steering without a navigation mesh: straight at the goal, and when a solid
// collider stands within `lookAhead` on that line (a ray at knee and chest
// height), the first of a fan of directions to either side that is clear,
// keeping to the side it chose before so that it does not dither at a wall.
#include "game/autoplay/Steering.hpp"

namespace ms {

class StraightSteering : public Steering {
public:
    float lookAhead = 4;
    Vec3 Direction(const GameObject& walker, Vec3 goal, const GameObject* goalObject) override;
    void Reset() override { side_ = 1; }

private:
    bool Clear(const GameObject& walker, Vec3 direction, float distance, const GameObject* goalObject) const;

    int side_ = 1;  // +1 tries right of the goal first, -1 left
};

}  // namespace ms
