#pragma once
// The staged reveal of the exit dialog: the background at once, then the
// rate prompt, its text and the button, one after another on the game clock.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class exit_setting : public Behaviour {
public:
    Ref<GameObject> BG, rate_us, rate_us_text, DonoBtn;

    void Start() override;

private:
    Routine Reveal();
};

}  // namespace ms
