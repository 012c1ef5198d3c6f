#pragma once
// Animation: named states and bool parameters. Playing the state that already
// plays lets it continue; another state starts from its beginning. What a
// state looks like is procedural motion chosen by `motion` (see anim/motion.hpp).
#include <string>
#include <unordered_map>

#include "engine/core/component.hpp"

namespace ms {

class Animator : public Behaviour {
public:
    std::string motion = "robot";  // the family of procedural motions: robot, soldier, beast, button, text, ...
    std::string defaultState = "idle";
    std::string state;        // the state that plays
    float stateTime = 0;      // game seconds since it started
    float speed = 1;

    void Play(const std::string& stateName);
    bool IsPlaying(const std::string& stateName) const { return state == stateName; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    void Awake() override;
    void Update() override;

private:
    std::unordered_map<std::string, bool> bools_;
};

// A legacy animation component: one clip that plays while it is enabled.
class Animation : public Behaviour {
public:
    std::string clip;
    bool loop = true;
    bool playing = false;
    float time = 0;

    void Play();
    void Stop() { playing = false; }
    void OnEnable() override { Play(); }
    void Update() override;
};

}  // namespace ms
