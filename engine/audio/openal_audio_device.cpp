// The OpenAL backends: the system output, and the loopback device that mixes
// into memory on demand (ALC_SOFT_loopback, OpenAL Soft only).
#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/audio/audio_device.hpp"

namespace ms {
namespace {

constexpr int kLoopbackRate = 44100;
constexpr std::size_t kMaxVoices = 64;  // well below what any OpenAL device offers

// A code without a case keeps its number in the text, so it can still be looked up.
std::string AlcErrorText(ALCenum code) {
    switch (code) {
        case ALC_INVALID_DEVICE: return "invalid device";
        case ALC_INVALID_CONTEXT: return "invalid context";
        case ALC_INVALID_ENUM: return "invalid enum";
        case ALC_INVALID_VALUE: return "invalid value";
        case ALC_OUT_OF_MEMORY: return "out of memory";
        default: return "error " + std::to_string(code);
    }
}

// Owns the device and context handed to it, and the buffers and sources it generates; their OpenAL
// names, cast to int, are the ids that callers hold. OpenAL calls act on whichever context is
// current, so the methods that make them go through Current() first. Failed() collects errors in
// error_ until TakeError() hands them out.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(AudioBackend backend, ALCdevice* device, ALCcontext* context, int rate)
        : backend_(backend), device_(device), context_(context), rate_(rate) {
#ifdef ALC_EXT_disconnect
        // The ALC_CONNECTED query exists only with this extension, so its presence is checked once
        // here and TakeError() relies on the result.
        canDisconnect_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
#endif
    }
    // The order matters: a buffer still attached to a source cannot be deleted, so sources are
    // stopped, detached and deleted first. The context is then made non-current before it is
    // destroyed, and the device closes last because the context lives on it.
    ~OpenAlDevice() override {
        Current();
        for (ALuint s : voices_) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
            alDeleteSources(1, &s);
        }
        if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    AudioBackend backend() const override { return backend_; }
    int sampleRate() const override { return rate_; }

    int CreateBuffer(std::span<const std::int16_t> samples, int sampleRate) override {
        Current();
        ALuint b = 0;
        alGenBuffers(1, &b);
        if (alGetError() != AL_NO_ERROR) return 0;
        // OpenAL copies the samples, so the span may go away after the call. The size is in bytes:
        // 44100 samples are 88200 bytes.
        alBufferData(b, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
        if (Failed("storing a clip")) {
            // The buffer is not in buffers_ yet, so the destructor would miss it.
            alDeleteBuffers(1, &b);
            return 0;
        }
        buffers_.push_back(b);
        return static_cast<int>(b);
    }

    int CreateVoice() override {
        // At the cap the result is 0, an id that is not in voices_, so later calls with it do
        // nothing.
        if (voices_.size() >= kMaxVoices) return 0;
        Current();
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: the sound is skipped
        // Plain, unpositioned playback: the mixer computes distance itself.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0);
        voices_.insert(s);
        return static_cast<int>(s);
    }

    void DestroyVoice(int voice) override {
        auto it = voices_.find(static_cast<ALuint>(voice));
        // An unknown or already destroyed id is ignored.
        if (it == voices_.end()) return;
        Current();
        ALuint s = *it;
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        alDeleteSources(1, &s);
        voices_.erase(it);
        Failed("releasing a voice");
    }

    void Start(int voice, int buffer, bool loop) override {
        if (!Owns(voice)) return;
        Current();
        const auto s = static_cast<ALuint>(voice);
        // OpenAL refuses a new AL_BUFFER on a source that is playing or paused, so the voice is
        // stopped first. Starting a busy voice therefore cuts off its old clip.
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, buffer);
        alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(s);
        Failed("starting a sound");
    }

    void Stop(int voice) override {
        if (!Owns(voice)) return;
        Current();
        alSourceStop(static_cast<ALuint>(voice));
        Failed("stopping a sound");
    }

    void SetLooping(int voice, bool loop) override {
        if (!Owns(voice)) return;
        Current();
        // This may change while the voice plays: with looping cleared, the clip runs on to its end
        // and then stops.
        alSourcei(static_cast<ALuint>(voice), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }

    void SetGain(int voice, float gain) override {
        if (!Owns(voice)) return;
        Current();
        // OpenAL rejects negative gains. With 0.0f as the first argument, std::max also turns a
        // NaN into 0.
        alSourcef(static_cast<ALuint>(voice), AL_GAIN, std::max(0.0f, gain));
    }

    void SetMasterGain(float gain) override {
        Current();
        // The listener's gain multiplies that of every source in this context, so the voices' own
        // gains stay as set.
        alListenerf(AL_GAIN, std::max(0.0f, gain));
    }

    // Pulls the next out.size() samples of the mix, which is what moves loopback playback forward:
    // 441 samples advance it by 10 ms. On false, `out` is untouched.
    bool Render(std::span<std::int16_t> out) override {
#ifdef ALC_SOFT_loopback
        if (backend_ != AudioBackend::Loopback) return false;
        auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
        if (!render) return false;
        Current();
        // Float output is not dithered, so silence renders as exact zeros.
        mixed_.resize(out.size());
        // The context was created as mono, so one frame is one float and the sample count is also
        // the frame count.
        render(device_, mixed_.data(), static_cast<ALCsizei>(mixed_.size()));
        // Clamping comes before scaling because a sum of voices can pass 1.0, which would not fit
        // in 16 bits. For example, 0.5 gives 16383.5, rounded to 16384, and 1.7 gives 32767.
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mixed_[i], -1.0f, 1.0f) * 32767.0f));
        return true;
#else
        (void)out;
        return false;
#endif
    }

    std::string TakeError() override {
#ifdef ALC_EXT_disconnect
        // An error already waiting is handed out first; a lost output then shows up on the next
        // call. It is reported again on each later call for as long as the device stays
        // disconnected.
        if (canDisconnect_ && error_.empty()) {
            ALCint connected = ALC_TRUE;
            alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
            if (connected == ALC_FALSE) error_ = "the audio output was disconnected";
        }
#endif
        return std::exchange(error_, {});
    }

private:
    void Current() {
        // Another device may have made its own context current since the last call.
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }
    bool Owns(int voice) const { return voices_.count(static_cast<ALuint>(voice)) != 0; }
    // Reads and clears OpenAL's error flag. Until TakeError() empties error_, the first message is
    // kept and later ones are dropped, but the result is true either way.
    bool Failed(const char* what) {
        const ALenum e = alGetError();
        if (e == AL_NO_ERROR) return false;
        if (error_.empty()) error_ = std::string("OpenAL error ") + std::to_string(e) + " while " + what;
        return true;
    }

    AudioBackend backend_;
    ALCdevice* device_;
    ALCcontext* context_;
    int rate_;
    bool canDisconnect_ = false;
    std::vector<ALuint> buffers_;
    std::unordered_set<ALuint> voices_;
    std::string error_;
    // Kept as a member so that repeated Render() calls reuse its storage.
    std::vector<float> mixed_;  // loopback output before conversion
};

std::unique_ptr<AudioDevice> OpenSystem(std::string_view name, std::string& error) {
    // A string_view need not end in a null character, which alcOpenDevice requires, hence the
    // copy. An empty name becomes a null pointer, which selects the default device.
    const std::string deviceName(name);
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        // OpenAL reports a missing sound card as some unrelated error ("out of memory"): say what it means instead.
        alcGetError(nullptr);
        error = deviceName.empty()
                    ? std::string("no sound device was found (is a sound card or a sound server available?)")
                    : "the sound device '" + deviceName + "' was not found";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        // The error is read from the device, so this has to come before closing it.
        error = "cannot start audio on the output: " + AlcErrorText(alcGetError(device));
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    ALCint rate = 0;
    // No rate was requested, so the one the device chose is read back for sampleRate().
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::make_unique<OpenAlDevice>(AudioBackend::System, device, context, rate);
}

std::unique_ptr<AudioDevice> OpenLoopback(std::string& error) {
#ifdef ALC_SOFT_loopback
    // Asked of the null device, because the extension's own functions are needed before any device
    // is open.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        error = "this OpenAL has no loopback device";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) {
        error = "cannot open the loopback audio device";
        return nullptr;
    }
    // A failed lookup of the query function counts as unsupported. From here on, each failure path
    // must close the device, since no OpenAlDevice owns it yet.
    if (!supported || supported(device, kLoopbackRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        error = "the loopback audio device cannot render mono float samples";
        alcCloseDevice(device);
        return nullptr;
    }
    // Key and value pairs, ended by 0. They repeat the format just checked, and Render() depends
    // on it: one float per sample at kLoopbackRate.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kLoopbackRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        error = "cannot start the loopback audio device: " + AlcErrorText(alcGetError(device));
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<OpenAlDevice>(AudioBackend::Loopback, device, context, kLoopbackRate);
#else
    error = "this OpenAL has no loopback device";
    return nullptr;
#endif
}

}  // namespace

// `error` is written only on failure, along with a null result. The device name matters to the
// system backend alone.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioBackend backend, std::string_view deviceName,
                                             std::string& error) {
    switch (backend) {
        case AudioBackend::Null: return MakeNullAudioDevice();
        case AudioBackend::System: return OpenSystem(deviceName, error);
        case AudioBackend::Loopback: return OpenLoopback(error);
    }
    error = "unknown audio backend";
    return nullptr;
}

}  // namespace ms
