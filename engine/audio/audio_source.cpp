/*
 * Judges playback by the clock, not the device: Play stamps a start time and isPlaying compares
 * the elapsed time with the clip's length. The mixer polls both the play count and isPlaying.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/time.hpp"

namespace ms {

void AudioSource::Play() {
    ++timesPlayed_;
    startedAt_ = time().unscaledTime;
    AudioOf(game()).Track(*this);
}

void AudioSource::Stop() { startedAt_ = -1; }

bool AudioSource::isPlaying() const {
    if (startedAt_ < 0 || !isActiveAndEnabled()) return false;
    // A 0.3 s clip started at 10.0 plays until about 10.3. An unknown name has length 0, so it
    // counts as playing only when looped.
    return loop || time().unscaledTime - startedAt_ < ClipLengthSeconds(clip);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// Enabling again stays silent unless playOnAwake is set.
void AudioSource::OnDisable() { Stop(); }

void RegisterAudioTypes(Registry& registry) {
    registry.Class<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatial", &AudioSource::spatial)
        .ReadOnly("isPlaying", &AudioSource::isPlaying)
        .ReadOnly("timesPlayed", &AudioSource::timesPlayed)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
}

}  // namespace ms
