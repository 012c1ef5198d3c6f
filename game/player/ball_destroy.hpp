#pragma once
// Something the ball form's fire can burn down: it is removed at the 20th hit
// of a collider tagged "fire".
#include "engine/core/component.hpp"

namespace ms {

class ball_destroy : public Behaviour {
public:
    static constexpr int kHits = 20;

    int count = 0;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
