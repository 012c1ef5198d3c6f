/*
 * Matches tracked sources to device voices by polling. Track only records a source; Update then
 * drops finished ones, starts or restarts voices whose play count or clip name differs from the
 * source's, and refreshes the levels. Buffers and voice ids belong to the current device, so both
 * are given up before it is replaced. An entry in voices_ can be without a device voice while its
 * clip is being synthesized or no voice is free.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/core/game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace ms {

AudioMixer::AudioMixer() : device_(MakeNullAudioDevice()) {}

// Voices go back while device_ still exists; members are destroyed after this body.
AudioMixer::~AudioMixer() {
    for (Voice& v : voices_) Release(v);
}

// Sets game_ on each access, since the constructor takes no game. While it is null the mixer
// neither logs nor looks for a camera.
AudioMixer& AudioOf(Game& game) {
    AudioMixer& mixer = game.Shared<AudioMixer>();
    mixer.game_ = &game;
    return mixer;
}

void AudioMixer::Open(AudioBackend backend, std::string_view deviceName) {
    // Released entries keep their source, which is how the next Update can start them on the new
    // device.
    for (Voice& v : voices_) Release(v);
    buffers_.clear();
    device_.reset();  // an OpenAL device is closed before the next one opens
    std::string error;
    device_ = OpenAudioDevice(backend, deviceName, error);
    if (!device_) {
        UseNullDevice(error);
        return;
    }
    ApplyMaster();
    if (backend == AudioBackend::Null) return;
    PrepareClips();  // on a worker, so they are ready by the time they are played
    if (game_) game_->log().Info("audio: playing through the " + std::string(AudioBackendName(backend)) + " device");
}

void AudioMixer::UseNullDevice(const std::string& why) {
    if (!failureLogged_ && game_) game_->log().Warning("audio: " + why + "; sound is off for this run");
    failureLogged_ = true;
    buffers_.clear();
    device_ = MakeNullAudioDevice();
}

void AudioMixer::CheckDevice() {
    std::string error = device_->TakeError();
    if (error.empty()) return;
    // Must come before UseNullDevice: the ids mean something only to the device that issued them.
    for (Voice& v : voices_) Release(v);
    UseNullDevice(error);
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyMaster();
}

void AudioMixer::SetMuted(bool muted) {
    muted_ = muted;
    ApplyMaster();
}

// Muting leaves masterVolume_ alone, so unmuting restores the earlier setting.
void AudioMixer::ApplyMaster() { device_->SetMasterGain(muted_ ? 0.0f : masterVolume_); }

void AudioMixer::Track(AudioSource& source) {
    if (!source.clip.empty() && !IsClip(source.clip)) ReportUnknownClip(source.clip);
    // One entry per source is enough: Update notices a replay through timesPlayed_.
    for (const Voice& v : voices_)
        if (v.source.get() == &source) return;
    if (voices_.size() >= kPruneAt) ReleaseFinished();  // a run that never calls Update stays small
    Voice v;
    v.source = Ref<AudioSource>(source);
    voices_.push_back(std::move(v));
}

int AudioMixer::voiceCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

float AudioMixer::LevelOf(const AudioSource& source) const {
    // A released voice keeps its old level value, so the id decides whether that value counts.
    for (const Voice& v : voices_)
        if (v.source.get() == &source) return v.id ? v.level : 0.0f;
    return 0;
}

AudioMixer::BufferState AudioMixer::BufferFor(const std::string& clip, int& buffer) {
    if (auto it = buffers_.find(clip); it != buffers_.end()) {
        buffer = it->second;
        return BufferState::Ready;
    }
    if (!IsClip(clip)) {
        if (!clip.empty()) ReportUnknownClip(clip);
        return BufferState::Missing;
    }
    if (device_->backend() == AudioBackend::Null) {
        buffer = device_->CreateBuffer({}, 0);  // plays nothing, so needs no samples
    } else {
        // Besides looking, this asks for the clip to be made ahead of the others.
        const ClipData* data = ClipIfReady(clip);
        if (!data) return BufferState::Waiting;
        buffer = device_->CreateBuffer(data->samples, data->sampleRate);
    }
    // A failed creation is not cached, so a later Update tries again.
    if (!buffer) return BufferState::Missing;
    buffers_.emplace(clip, buffer);
    return BufferState::Ready;
}

void AudioMixer::ReportUnknownClip(const std::string& clip) {
    if (unknownClips_.insert(clip).second && game_)
        game_->log().Warning("audio: there is no clip named '" + clip + "'");
}

// Volume times distance; the master gain is applied separately on the device. For a spatial source
// 43 units away at volume 1 this gives 6/43 x 37/74, about 0.07; from 80 units on it is 0.
float AudioMixer::LevelFor(const AudioSource& source, bool haveCamera, Vec3 camera) const {
    float level = std::max(0.0f, source.volume);
    if (source.spatial && haveCamera) {
        const float d = Distance(source.transform().position(), camera);
        if (d > kFullLevelDistance)
            level *= kFullLevelDistance / d *
                     std::clamp((kSilentDistance - d) / (kSilentDistance - kFullLevelDistance), 0.0f, 1.0f);
    }
    return level;
}

void AudioMixer::Release(Voice& voice) {
    if (voice.id) {
        device_->Stop(voice.id);
        device_->DestroyVoice(voice.id);
    }
    voice.id = 0;
    voice.play = -1;  // a new voice starts the sound again
    voice.clip.clear();
}

void AudioMixer::ReleaseFinished() {
    for (Voice& v : voices_)
        if (!v.source || !v.source->isPlaying()) {
            Release(v);
            // Clearing the source marks the entry for the erase below.
            v.source = nullptr;
        }
    std::erase_if(voices_, [](const Voice& v) { return !v.source; });
}

void AudioMixer::Update() {
    PumpClipSynthesis();
    CheckDevice();
    // Has to run before the loop, which uses each source without a null check.
    ReleaseFinished();
    bool cameraLooked = false, haveCamera = false;
    Vec3 camera;
    for (Voice& v : voices_) {
        AudioSource* source = v.source.get();
        // A released voice has play -1, which no play count matches, so it starts here. Two Plays
        // between Updates cause one restart, as only the latest count is compared.
        if (v.play != source->timesPlayed_ || v.clip != source->clip) {
            int buffer = 0;
            const BufferState state = BufferFor(source->clip, buffer);
            if (state != BufferState::Ready) {
                // A clip still being synthesized starts from its beginning once it is ready.
                Release(v);
                continue;
            }
            if (!v.id) {
                v.id = device_->CreateVoice();
                if (!v.id) continue;  // none free: try again next frame
            }
            device_->Start(v.id, buffer, source->loop);
            v.play = source->timesPlayed_;
            v.clip = source->clip;
        }
        // Repeated each frame because `loop` can change while the sound plays.
        device_->SetLooping(v.id, source->loop);
        // The camera is looked up at most once per Update, and only if a spatial source needs it.
        // With no camera, spatial sources play at their plain volume.
        if (source->spatial && !cameraLooked && game_) {
            cameraLooked = true;
            if (Camera* cam = Camera::Active(*game_)) {
                haveCamera = true;
                camera = cam->transform().position();
            }
        }
        v.level = LevelFor(*source, haveCamera, camera);
        device_->SetGain(v.id, v.level);
    }
}

}  // namespace ms
