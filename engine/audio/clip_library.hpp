#pragma once
// The sound clips, synthesized on first use from fixed recipes (no sound
// files): 16-bit mono PCM. A clip is the same in every run and on every
// machine, so its samples are kept once per process as a read-only table.
//
// Clips: tick, button, coin, shot, missile, explosion, transform, engine
// (loops), victory, failure, voice_kill, voice_go, voice_mission, music (loops).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ms {

struct ClipData {
    std::string_view name;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    double lengthSeconds() const { return sampleRate ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// The clip of that name, synthesized the first time it is asked for; null for
// a name that is not a clip.
const ClipData* FindClip(std::string_view name);

// Every clip name, in a fixed order.
std::span<const std::string_view> ClipNames();

// Length of a clip in seconds; 0 for a name that is not a clip.
double ClipLengthSeconds(std::string_view clip);

}  // namespace ms
