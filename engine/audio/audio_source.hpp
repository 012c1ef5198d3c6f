#pragma once
// A sound emitter. `clip` names one of the synthesized clips
// (see audio/clip_library.hpp: "tick", "shot", "missile", "explosion", "coin",
// "transform", "victory", "failure", "voice_kill", "music", ...). Play starts
// it from the beginning, Stop ends it; a clip that does not loop stops by
// itself at its end (in unscaled time). The run's AudioMixer makes it heard.
#include <string>

#include "engine/core/component.hpp"

namespace ms {

class AudioSource : public Behaviour {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool spatial = false;  // louder near the active camera

    void Play();
    void Stop();
    bool isPlaying() const;
    int timesPlayed() const { return timesPlayed_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    int timesPlayed_ = 0;
    double startedAt_ = -1;  // unscaled time of the last Play, -1 when stopped
};

}  // namespace ms
