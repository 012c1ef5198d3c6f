#pragma once
// A camera that follows the ball without turning: it keeps the offset it had
// from the ball at start.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class cameraball : public Behaviour {
public:
    Ref<GameObject> player;
    Vec3 offset;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace ms
