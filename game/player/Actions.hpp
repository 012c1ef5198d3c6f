/*
 * Maps named operations without parameters to animator flags, so that scene events can call them
 * directly. The operations all pass through Raise, which sets the flag on the shared animator.
 */
#pragma once
// Animation-flag actions for a model's animation player: each operation sets
// one boolean parameter ("ACS_...") and never clears it.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

// Flags raised here add up: calling Idle after Attack leaves both true, so resetting them is up to
// the animation graph or other code.
class Actions : public Behaviour {
public:
    // May stay empty; Raise checks it at each call.
    Ref<Animator> animator;

    void Awake() override;

    // The strings must match the animator's parameter names letter for letter, including spellings
    // such as "Weels" and "Forwad".
    void Dead1() { Raise("ACS_Dead1"); }
    void Dead2() { Raise("ACS_Dead2"); }
    void Dead3() { Raise("ACS_Dead3"); }
    void Dead4() { Raise("ACS_Dead4"); }
    void StrafeLeft() { Raise("ACS_StrafeLeft"); }
    void StrafeRight() { Raise("ACS_StrafeRight"); }
    void Idle() { Raise("ACS_Idle"); }
    void Idle2() { Raise("ACS_Idle2"); }
    void Attack() { Raise("ACS_Attack"); }
    void TurnLeft() { Raise("ACS_TurnLeft"); }
    void TurnRight() { Raise("ACS_TurnRight"); }
    void ChangeToWalk() { Raise("ACS_ChangeToWalk"); }
    void ChangeToWeels() { Raise("ACS_ChangeToWeels"); }
    void MoveWeelsForwad() { Raise("ACS_MoveWeelsForwad"); }
    void MoveWeelsForwad2() { Raise("ACS_MoveWeelsForwad2"); }
    void MoveWeelsBack() { Raise("ACS_MoveWeelsBack"); }
    void WalkForwad() { Raise("ACS_WalkForwad"); }
    void WalkForwad2() { Raise("ACS_WalkForwad2"); }
    void WalkBack() { Raise("ACS_WalkBack"); }

private:
    void Raise(const std::string& parameter);
};

}  // namespace ms
