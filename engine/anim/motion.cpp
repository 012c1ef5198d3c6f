#include "engine/anim/motion.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/anim/animator.hpp"

namespace ms {
namespace {

constexpr float kTau = 2 * kPi;

float Wave(float u) { return std::sin(kTau * u); }  // one cycle over u in [0, 1]
float Arch(float u) { return std::sin(kPi * u); }   // 0 -> 1 -> 0 over u in [0, 1]
float Smooth(float u) { return u * u * (3 - 2 * u); }

// Each motion maps u in [0, 1] through one cycle (or the whole motion).
struct Motion {
    std::string_view key;  // lower case, no underscores
    float seconds;
    bool loops;
    MotionPose (*at)(float u);
};

MotionPose Idle(float u) { return {{0, 0.02f * Wave(u), 0}, {}, {1, 1 + 0.01f * Wave(u), 1}}; }

MotionPose Walk(float u) {  // two steps per cycle, a bob on each
    return {{0, 0.06f * std::abs(Wave(u)), 0}, {2, 0, 3 * Wave(u)}};
}

MotionPose Run(float u) {
    return {{0, 0.12f * std::abs(Wave(u)), 0}, {10 + 2 * Wave(2 * u), 0, 4 * Wave(u)}};
}

MotionPose Attack(float u) {  // a lunge and a twist of the body
    const float k = Arch(u) * Arch(u);
    return {{0, 0, 0.25f * k}, {15 * k, 15 * Wave(u), 0}};
}

MotionPose Shoot(float u) {  // a kick back that settles before the next shot
    const float k = 2.6f * Arch(u) * (1 - u) * (1 - u);
    return {{0, 0, -0.08f * k}, {-6 * k, 0, 0}};
}

MotionPose Jump(float u) {
    const float h = Arch(u);
    return {{0, 0.8f * h, 0}, {}, {1 - 0.04f * h, 1 + 0.08f * h, 1 - 0.04f * h}};
}

MotionPose Hop(float u, float height, float turns) {  // two arms-up hops and a full spin per cycle
    const float h = std::abs(Wave(u));
    return {{0, height * h, 0}, {0, 360 * turns * u, 0}, {1, 1 + 0.08f * h, 1}};
}
MotionPose Victory(float u) { return Hop(u, 0.35f, 1); }
MotionPose Victory2(float u) { return Hop(u, 0.5f, -2); }

MotionPose Transform(float u) {  // two turns while squashing down and springing back
    const float q = Arch(u);
    return {{0, 0.2f * q, 0}, {0, 720 * Smooth(u), 0}, {1 + 0.25f * q, 1 - 0.3f * q, 1 + 0.25f * q}};
}

MotionPose HandsUp(float u) {  // arms raised, trembling
    return {{0, 0.03f * std::abs(Wave(u)), 0}, {0, 0, 2 * Wave(4 * u)}, {1, 1.04f + 0.01f * Wave(u), 1}};
}

MotionPose Death(float u) {  // falls onto its back and stays down
    const float s = u * u;
    return {{0, -0.1f * s, 0}, {-90 * s, 0, 0}};
}

MotionPose ButtonPulse(float u) {
    const float s = 1 + 0.08f * Arch(u) * Arch(u);
    return {{}, {}, {s, s, s}};
}

MotionPose TextPopIn(float u) {  // grows from nothing, overshoots, settles at full size
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    const float v = u - 1;
    const float s = 1 + c3 * v * v * v + c1 * v * v;
    return {{}, {}, {s, s, s}};
}

MotionPose PowerUp(float u) {  // crouches, rises onto its toes gathering power, then thrusts forward
    const float gather = Smooth(std::min(u / 0.8f, 1.0f));
    const float thrust = u > 0.8f ? Arch((u - 0.8f) / 0.2f) : 0.0f;
    return {{0, 0.25f * gather - 0.1f * (1 - gather) * Arch(u), 0.3f * thrust},
            {-12 * gather + 25 * thrust, 0, 3 * Wave(6 * u) * gather},
            {1, 1 + 0.06f * gather, 1}};
}

MotionPose Slam(float u) {  // rises and slams down, squashing on impact
    const float rise = u < 0.6f ? Arch(u / 1.2f) : 0.0f;
    const float hit = u >= 0.6f ? Arch((u - 0.6f) / 0.4f) : 0.0f;
    return {{0, 0.5f * rise - 0.15f * hit, 0}, {-10 * rise + 20 * hit, 0, 0}, {1 + 0.1f * hit, 1 - 0.12f * hit, 1 + 0.1f * hit}};
}

MotionPose Throw(float u) {  // winds back and swings through
    const float back = u < 0.5f ? Arch(u) : 0.0f;
    const float swing = u >= 0.5f ? Arch((u - 0.5f) * 2) : 0.0f;
    return {{0, 0, -0.1f * back + 0.2f * swing}, {-15 * back + 20 * swing, -25 * back + 30 * swing, 0}};
}

MotionPose Hit(float u) {  // knocked back and to the left, then recovers
    const float k = Arch(u);
    return {{-0.1f * k, 0, -0.15f * k}, {-10 * k, 0, 8 * k}};
}

MotionPose Rise(float u) {  // rears up from four legs to two, or drops back down
    const float k = Arch(u);
    return {{0, 0.3f * k, 0}, {-30 * k, 0, 0}, {1, 1 + 0.1f * k, 1}};
}

constexpr std::array<Motion, 28> kMotions{{
    {"idle", 2.4f, true, Idle},
    {"walk", 1.0f, true, Walk},
    {"run", 0.6f, true, Run},
    {"attack", 0.6f, true, Attack},
    {"shoot", 0.3f, true, Shoot},
    {"jump", 0.7f, false, Jump},
    {"victory", 1.6f, true, Victory},
    {"victory2", 1.2f, true, Victory2},
    {"transform", 1.5f, false, Transform},
    {"handsup", 1.2f, true, HandsUp},
    {"death", 0.8f, false, Death},
    {"die", 0.8f, false, Death},
    {"dead", 0.8f, false, Death},
    {"button", 1.0f, true, ButtonPulse},
    {"mctextanim", 0.45f, false, TextPopIn},
    {"textanim", 0.45f, false, TextPopIn},
    {"popin", 0.45f, false, TextPopIn},
    // The robot's powers and special attacks (their wind-ups), the beast's changes and the hit flinch.
    {"quillrpgmageskill03demo", 1.25f, false, PowerUp},
    {"attack103", 1.8f, false, PowerUp},
    {"quillrpgmageattack02demo", 0.8f, false, Throw},
    {"specialattackpower", 1.0f, false, Slam},
    {"kbprojectile3", 0.9f, false, Throw},
    {"moveattack2", 0.6f, false, Attack},
    {"kbhitmlowleftweak", 0.4f, false, Hit},
    {"4legsdeath", 1.3f, false, Rise},
    {"2legsto4legs", 0.75f, false, Rise},
    {"giant2handgrab", 0.8f, false, Slam},
    {"giant2handslamswing", 0.75f, false, Slam},
}};

const Motion* FindMotion(std::string_view state) {
    std::string key;
    key.reserve(state.size());
    for (char c : state)
        if (c != '_' && c != ' ') key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const Motion& m : kMotions)
        if (m.key == key) return &m;
    return nullptr;
}

// How strongly a family moves: heavy robots sway a little, beasts a lot.
float FamilyAmplitude(std::string_view family) {
    if (family == "soldier" || family == "hostage") return 0.8f;
    if (family == "beast" || family == "creature") return 1.3f;
    if (family == "vehicle" || family == "car") return 0.4f;
    return 1;
}

}  // namespace

float MotionLength(std::string_view state) {
    const Motion* m = FindMotion(state);
    return m ? m->seconds : 0.0f;
}

MotionPose SampleMotion(std::string_view family, std::string_view state, float seconds) {
    const Motion* m = FindMotion(state);
    return m ? SampleMotion(family, state, seconds, m->loops) : MotionPose{};
}

MotionPose SampleMotion(std::string_view family, std::string_view state, float seconds, bool loop) {
    const Motion* m = FindMotion(state);
    if (!m) return {};
    const float t = std::max(0.0f, seconds);
    const float u = loop ? std::fmod(t, m->seconds) / m->seconds : std::min(t / m->seconds, 1.0f);
    MotionPose pose = m->at(u);
    const float a = FamilyAmplitude(family);
    pose.offset *= a;
    pose.euler.x *= a;
    pose.euler.z *= a;  // spins (yaw) keep their whole turns
    return pose;
}

MotionPose SampleMotion(const Animator& animator) {
    if (!animator.enabled()) return {};
    const std::string& state = animator.state.empty() ? animator.defaultState : animator.state;
    return SampleMotion(animator.motion, state, animator.stateTime);
}

MotionPose SampleMotion(const Animation& animation) {
    if (!animation.playing || !animation.enabled()) return {};
    // `loop` can stop a repeating motion at its end; a one-shot never repeats.
    return animation.loop ? SampleMotion("", animation.clip, animation.time)
                          : SampleMotion("", animation.clip, animation.time, false);
}

}  // namespace ms
