#pragma once
// A kill zone for enemies and scenery: whatever enters with a health status
// dies (an enemy so killed counts as a kill). Its class-level flag
// `enemy_trigg` is cleared when it starts.
#include "engine/core/component.hpp"

namespace ms {

struct enemy_trigShared {
    bool enemy_trigg = false;
};

class enemy_trig : public Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
