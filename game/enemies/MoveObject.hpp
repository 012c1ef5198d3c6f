#pragma once
// Drifts its object along one of its directions, picked at random when it is
// created, in its own axes.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class MoveObject : public Behaviour {
public:
    std::vector<Vec3> MovementDirection;  // units per second
    int _randomPosition = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace ms
