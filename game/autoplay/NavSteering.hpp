#pragma once
// Steering over the navigation mesh of the level the walker stands in: it
// plans a Detour path to the goal (or to the mesh's nearest point to it) and
// heads for the next corner of it, planning again when the goal has moved or
// the walker has strayed from the path. Where there is no mesh, or no path
// leads there, it falls back to straight steering.
#include <vector>

#include "game/autoplay/StraightSteering.hpp"

namespace ms {

class NavSteering : public Steering {
public:
    Vec3 Direction(const GameObject& walker, Vec3 goal, const GameObject* goalObject) override;
    void Reset() override;

private:
    static constexpr double kNever = -1e9;
    bool Plan(const GameObject& walker, Vec3 goal);

    StraightSteering straight_;
    std::vector<Vec3> corners_;
    std::size_t next_ = 0;
    Vec3 plannedGoal_;
    double plannedAt_ = kNever;
    bool planned_ = false;  // the last plan found a path
};

}  // namespace ms
