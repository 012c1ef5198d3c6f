#pragma once
// Where sounds are played: a small device interface with three backends.
//   System    the platform's sound output through OpenAL (native and web)
//   Loopback  OpenAL mixing into memory on demand (tests render and check samples)
//   Null      plays nothing; the headless default and the fallback when a device fails
// Buffers hold clips, voices play one buffer at a time. Ids are > 0; 0 means none.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ms {

enum class AudioBackend { Null, System, Loopback };

std::string_view AudioBackendName(AudioBackend backend);

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual AudioBackend backend() const = 0;
    // Output rate of Render (loopback) or of the device; 0 for the null device.
    virtual int sampleRate() const = 0;

    // 16-bit mono PCM; 0 when it cannot be stored.
    virtual int CreateBuffer(std::span<const std::int16_t> samples, int sampleRate) = 0;
    // 0 when no voice is free.
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    // Plays the buffer from its beginning.
    virtual void Start(int voice, int buffer, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetLooping(int voice, bool loop) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetMasterGain(float gain) = 0;

    // Mixes the next `out.size()` mono samples (loopback only; false elsewhere).
    virtual bool Render(std::span<std::int16_t> out) {
        (void)out;
        return false;
    }
    // A failure since the last call (lost device, out of memory), or empty.
    virtual std::string TakeError() { return {}; }
};

std::unique_ptr<AudioDevice> MakeNullAudioDevice();

// Opens a device of that backend; `deviceName` picks a system output by name
// (empty: the default). Returns null with `error` set when it cannot open.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioBackend backend, std::string_view deviceName,
                                             std::string& error);

}  // namespace ms
