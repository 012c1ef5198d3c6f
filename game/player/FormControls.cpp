/*
 * Derives the visibility of two buttons from which forms are active, comparing the lists afresh in
 * each LateUpdate and keeping no state of its own.
 */
#include "game/player/FormControls.hpp"

#include "engine/content/registry.hpp"

namespace ms {
namespace {

// Tests the whole parent chain, so a form under a hidden parent does not count. An empty list
// gives false, which hides the button.
bool AnyShown(const std::vector<Ref<GameObject>>& forms) {
    for (const Ref<GameObject>& form : forms)
        if (form && form->activeInHierarchy()) return true;
    return false;
}

void Show(const Ref<GameObject>& button, bool shown) {
    // SetActive is called only on a change, not every frame.
    if (button && button->activeSelf() != shown) button->SetActive(shown);
}

}  // namespace

// After the frame's updates, so a switch made this frame is already seen.
void FormControls::LateUpdate() {
    Show(FireButton, AnyShown(FireForms));
    Show(JumpButton, AnyShown(JumpForms));
}

void RegisterFormControls(Registry& registry) {
    registry.Class<FormControls>("FormControls")
        .Field("FireForms", &FormControls::FireForms)
        .Field("JumpForms", &FormControls::JumpForms)
        .Field("FireButton", &FormControls::FireButton)
        .Field("JumpButton", &FormControls::JumpButton);
}

}  // namespace ms
