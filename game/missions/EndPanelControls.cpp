/*
 * Forces the listed controls off every frame, so one switched on elsewhere goes off again at the
 * next update.
 */
#include "game/missions/EndPanelControls.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"

namespace ms {

// Runs one pass at once, so the controls do not wait for the first Update.
void EndPanelControls::OnEnable() { Update(); }

void EndPanelControls::Update() {
    for (const Ref<GameObject>& control : controls)
        if (control && control->activeSelf()) control->SetActive(false);
}

void RegisterEndPanelControls(Registry& registry) {
    registry.Class<EndPanelControls>("EndPanelControls")
        .Field("controls", &EndPanelControls::controls);
}

}  // namespace ms
