/*
 * Keeps the clocks that motion sampling turns into poses: Play picks what runs and Update adds the
 * frame's delta time. Neither clock wraps or stops at a motion's end here; the sampler handles
 * that.
 */
#include "engine/anim/animator.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/time.hpp"

namespace ms {

void Animator::Play(const std::string& stateName) {
    // A repeated request changes nothing, so calling this every frame does not hold stateTime at
    // 0.
    if (state == stateName) return;
    state = stateName;
    stateTime = 0;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Awake() {
    // A state set before Awake is kept.
    if (state.empty()) state = defaultState;
}

void Animator::Update() { stateTime += time().deltaTime * speed; }

void Animation::Play() {
    playing = true;
    time = 0;
}

void Animation::Update() {
    // The `time` field hides the inherited time(), hence the qualified call.
    if (playing) time += Component::time().deltaTime;
}

void RegisterAnimTypes(Registry& registry) {
    registry.Class<Animator>("Animator")
        .Field("motion", &Animator::motion)
        .Field("defaultState", &Animator::defaultState)
        .Field("state", &Animator::state)
        .Field("speed", &Animator::speed)
        .Op("Play", &Animator::Play);
    registry.Class<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("loop", &Animation::loop)
        .Field("playing", &Animation::playing)
        .Op("Play", &Animation::Play)
        .Op("Stop", &Animation::Stop);
}

}  // namespace ms
