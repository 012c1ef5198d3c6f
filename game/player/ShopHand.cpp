/*
 * Shows a hand picture when the stored step matches its turn, and hides it on touch; the picture
 * is reached through a member pointer supplied by the derived class.
 */
#include "game/player/ShopHand.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/activation.hpp"
#include "engine/store/store.hpp"

namespace ms {

void ShopHand::Start() { ShowIfTurn(); }

void ShopHand::Update() {
    if (turn_.everyFrame) ShowIfTurn();
}

void ShopHand::ShowIfTurn() {
    if (store().GetInt(kStepKey, 0) == turn_.shownAt) SetActive(this->*hand_, true);
}

void ShopHand::OnPointerDown() {
    if (turn_.animation)
        if (Animator* anim = GetComponent<Animator>()) anim->Play(turn_.animation);
    SetActive(this->*hand_, false);
    // With the turn {2, 3}, a touch at step 2 stores 3, while a touch at step 5 leaves 5.
    if (store().GetInt(kStepKey, 0) == turn_.shownAt) store().SetInt(kStepKey, turn_.next);
}

}  // namespace ms
