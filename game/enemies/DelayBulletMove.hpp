#pragma once
// A bullet that hangs still for `delay` seconds, then flies along
// `relativeDirection` (in its own space) at `speed` and is removed `duration`
// seconds later; a wall stops it with its hit effect and, for an exploding
// bullet, the explosion damage.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class DelayBulletMove : public Behaviour {
public:
    float delay = 1;
    float speed = 20;
    Vec3 relativeDirection = Vec3::Forward();
    float duration = 1;
    std::string shooterTag = "Player";
    Ref<GameObject> hitEffect;
    bool moving = false;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ms
