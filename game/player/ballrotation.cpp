/*
 * Runs the dash as a timed routine: effect, push and button lock come at once, then two waits in a
 * row release the button and hide the effect.
 */
#include "game/player/ballrotation.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/ui/button.hpp"

namespace ms {
namespace {

void SetInteractable(const Ref<GameObject>& object, bool interactable) {
    // An object that is unset or has no Button is passed over, so the dash works without one.
    if (Button* b = object ? object->GetComponent<Button>() : nullptr) b->interactable = interactable;
}

}  // namespace

void ballrotation::fastmovefuncation() { StartRoutine(Dash()); }

Routine ballrotation::Dash() {
    SetActive(eplane, true);
    if (rb1) rb1->AddForce(Vec3{0, 0, kDashForce});
    SetInteractable(fast_button, false);
    co_await Wait(kLocked);
    SetInteractable(fast_button, true);
    // Counted from the unlock, so the effect goes 4 + 2 = 6 s after the dash began.
    co_await Wait(kEffectAfterUnlock);
    SetActive(eplane, false);
}

void Registerballrotation(Registry& registry) {
    registry.Class<ballrotation>("ballrotation")
        .Field("rb1", &ballrotation::rb1)
        .Field("fast_button", &ballrotation::fast_button)
        .Field("eplane", &ballrotation::eplane)
        .Op("fastmovefuncation", &ballrotation::fastmovefuncation);
}

}  // namespace ms
