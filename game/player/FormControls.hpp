#pragma once
// Shows the on-screen FIRE and JUMP buttons only in the forms where they do
// something: FIRE where the form fires with "Fire1" (the robot, the beast),
// JUMP where it walks and jumps (those and the walking creatures). In the
// vehicles and the flying forms their own canvases hold their controls.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class FormControls : public Behaviour {
public:
    std::vector<Ref<GameObject>> FireForms, JumpForms;
    Ref<GameObject> FireButton, JumpButton;

    void LateUpdate() override;
};

}  // namespace ms
