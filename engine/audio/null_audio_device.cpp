/*
 * An audio device that makes no sound: it hands out ids and ignores every other request. A second
 * function turns a backend value into its printable name.
 */
#include "engine/audio/audio_device.hpp"

namespace ms {
namespace {

class NullAudioDevice final : public AudioDevice {
public:
    AudioBackend backend() const override { return AudioBackend::Null; }
    int sampleRate() const override { return 0; }
    // Ids count up from 1, because 0 is what the OpenAL device returns when it cannot make a
    // buffer or a voice.
    int CreateBuffer(std::span<const std::int16_t>, int) override { return ++lastBuffer_; }
    int CreateVoice() override { return ++lastVoice_; }
    void DestroyVoice(int) override {}
    void Start(int, int, bool) override {}
    void Stop(int) override {}
    void SetLooping(int, bool) override {}
    void SetGain(int, float) override {}
    void SetMasterGain(float) override {}

private:
    int lastBuffer_ = 0;
    int lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeNullAudioDevice() { return std::make_unique<NullAudioDevice>(); }

std::string_view AudioBackendName(AudioBackend backend) {
    switch (backend) {
        case AudioBackend::Null: return "null";
        case AudioBackend::System: return "system";
        case AudioBackend::Loopback: return "loopback";
    }
    // Reached by a value that none of the cases names.
    return "unknown";
}

}  // namespace ms
