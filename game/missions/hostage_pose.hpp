#pragma once
// The hostages' pose: asking for the state that already plays lets it go on,
// so the scripts can ask every frame.
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

inline constexpr const char* kHandsUp = "HandsUpLoop";

inline void RequestState(const Ref<GameObject>& object, const char* state) {
    if (Animator* anim = object ? object->GetComponentInChildren<Animator>(true) : nullptr) anim->Play(state);
}

}  // namespace ms
