#pragma once
// The ball form's dash: a strong push along the world's z axis, with an effect
// shown meanwhile. The dash button is locked for 4 s; the effect goes 2 s later.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {

class ballrotation : public Behaviour {
public:
    static constexpr float kDashForce = 900;
    static constexpr double kLocked = 4;
    static constexpr double kEffectAfterUnlock = 2;

    Ref<Rigidbody> rb1;
    Ref<GameObject> fast_button;
    Ref<GameObject> eplane;

    void fastmovefuncation();

private:
    Routine Dash();
};

}  // namespace ms
