#pragma once
// What the attack controller does to its buttons, null-safe: the press
// animation and the lock of a cool-down.
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"

namespace ms::attack_buttons {

inline void PlayPressed(const Ref<GameObject>& button) {
    if (Animator* anim = button ? button->GetComponent<Animator>() : nullptr) anim->Play("button");
}

inline void SetInteractable(const Ref<GameObject>& button, bool interactable) {
    if (::ms::Button* b = button ? button->GetComponent<::ms::Button>() : nullptr) b->interactable = interactable;
}

}  // namespace ms::attack_buttons
