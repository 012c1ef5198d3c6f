#pragma once
// On an end panel (victory, failure): while the panel is up, the play controls
// listed here (the stick, the form and creature buttons, the vehicles'
// controls) stay off. The end sequence itself leaves them on, and timers that
// outlast it (the cutscene's end) switch the stick back on. The panels leave
// the mission scene, so nothing needs them back.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class EndPanelControls : public Behaviour {
public:
    std::vector<Ref<GameObject>> controls;

    void OnEnable() override;
    void Update() override;
};

}  // namespace ms
