#pragma once
// Procedural motion: what an animation state looks like. A pure function of
// the motion family, the state name and the time in the state gives a pose
// offset that the renderer applies to the object's model only; gameplay
// transforms never move.
//
// States: idle, walk, run, attack, shoot, jump, victory / Victory2 (hop and
// spin), transform (spin and squash), hands_up / HandsUp (hostages), death,
// button (UI pulse), MC_textAnim (text pop-in), the robot's power and attack
// wind-ups (Quill_RPG_Mage_Skill03_Demo, Attack10_3, SpecialAttackPower, ...),
// the beast's changes (2LegsTo4Legs, 4LegsDeath) and the hit flinch. Names ignore case and
// underscores; an unknown name gives no motion.
#include <string_view>

#include "engine/core/math.hpp"

namespace ms {

class Animation;
class Animator;

struct MotionPose {
    Vec3 offset;                 // added to the model's local position
    Vec3 euler;                  // degrees, applied on top of the model's rotation
    Vec3 scale = Vec3::One();    // multiplies the model's scale

    Quat rotation() const { return Quat::Euler(euler); }
    bool operator==(const MotionPose&) const = default;
};

// The pose `seconds` into `state`. A looping state repeats; the others hold
// their last pose (`loop` overrides that when it is given).
MotionPose SampleMotion(std::string_view family, std::string_view state, float seconds);
MotionPose SampleMotion(std::string_view family, std::string_view state, float seconds, bool loop);

// How long one cycle (or the whole motion) of a state lasts; 0 when unknown.
float MotionLength(std::string_view state);

// The pose of the animator's state at its state time (no motion while disabled).
MotionPose SampleMotion(const Animator& animator);
// The pose of a legacy animation's clip, played like a state of that name; with
// `loop` off a repeating motion rests at its end (no motion while stopped).
MotionPose SampleMotion(const Animation& animation);

}  // namespace ms
