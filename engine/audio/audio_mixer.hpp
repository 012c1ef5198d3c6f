#pragma once
// The sound of one run: keeps the AudioSource components in step with voices
// on an audio device.
//
//   AudioMixer& audio = AudioOf(game);
//   audio.Open(AudioBackend::System);   // the window loop, once; headless keeps the null device
//   ... every frame, after game.Frame(...):
//   audio.Update();
//
// AudioSource::Play hands the source to the mixer; Update starts a voice for
// every source that plays (from the clip's beginning on each new Play, or
// once the clip is ready if it is still being synthesized), stops
// the voice once the source no longer plays (Stop, the clip's end, the object
// deactivated or removed), and sets each voice's level: volume, distance to
// the active camera for spatial sources, master volume and mute.
//
// Audio never fails a run: a device that cannot open, or that fails later, is
// reported with one log line and replaced by the null device.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_device.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class AudioSource;
class Game;

class AudioMixer {
public:
    // Spatial sources play at full level up to this distance from the camera,
    // fade with 1/distance beyond it, and fade out completely by kSilentDistance.
    static constexpr float kFullLevelDistance = 6;
    static constexpr float kSilentDistance = 80;
    static constexpr std::size_t kPruneAt = 256;  // tracked sources before Play tidies up

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Replaces the device; sounds that play start again on the new one at the next Update.
    void Open(AudioBackend backend, std::string_view deviceName = {});
    AudioBackend backend() const { return device_->backend(); }

    // Once per frame, after the game's frame.
    void Update();

    // The game's sound setting: 0 silent, 1 full.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    void SetMuted(bool muted);
    bool muted() const { return muted_; }

    // Voices that play on the device now.
    int voiceCount() const;
    // The level Update gave the source's voice (volume x distance x master), 0 when it has none.
    float LevelOf(const AudioSource& source) const;
    // Mixed output of the loopback device (false on the others).
    bool Render(std::span<std::int16_t> out) { return device_->Render(out); }
    int sampleRate() const { return device_->sampleRate(); }

    // Called by AudioSource::Play.
    void Track(AudioSource& source);

private:
    friend AudioMixer& AudioOf(Game& game);

    struct Voice {
        Ref<AudioSource> source;
        int id = 0;                 // device voice, 0 when none
        int play = -1;              // which of the source's Plays this voice plays
        std::string clip;
        float level = 0;
    };

    enum class BufferState { Ready, Waiting, Missing };
    // Waiting while the clip is being synthesized; Missing for no such clip or a full device.
    BufferState BufferFor(const std::string& clip, int& buffer);
    float LevelFor(const AudioSource& source, bool haveCamera, Vec3 camera) const;
    void Release(Voice& voice);
    void ReleaseFinished();
    void ReportUnknownClip(const std::string& clip);
    void CheckDevice();
    void UseNullDevice(const std::string& why);
    void ApplyMaster();

    Game* game_ = nullptr;
    std::unique_ptr<AudioDevice> device_;
    std::unordered_map<std::string, int> buffers_;
    std::vector<Voice> voices_;
    std::unordered_set<std::string> unknownClips_;  // reported once each
    float masterVolume_ = 1;
    bool muted_ = false;
    bool failureLogged_ = false;
};

// The mixer of this run (per-run state: every new Game starts with the null device).
AudioMixer& AudioOf(Game& game);

}  // namespace ms
