#include "engine/audio/clip_library.hpp"

#include <array>
#include <mutex>

#include "engine/audio/synth_clips.hpp"

namespace ms {
namespace {

struct Recipe {
    std::string_view name;
    synth::Buffer (*make)();
    float peak;  // loudness relative to the other clips
    bool loops = false;
};

constexpr std::array<Recipe, 14> kRecipes{{
    {"tick", synth::Tick, 0.45f},
    {"button", synth::ButtonClick, 0.5f},
    {"coin", synth::Coin, 0.5f},
    {"shot", synth::Shot, 0.8f},
    {"missile", synth::Missile, 0.8f},
    {"explosion", synth::Explosion, 0.95f},
    {"transform", synth::TransformWhirr, 0.8f},
    {"engine", synth::EngineLoop, 0.5f, true},
    {"victory", synth::VictoryFanfare, 0.8f},
    {"failure", synth::FailurePhrase, 0.8f},
    {"voice_kill", synth::VoiceKill, 0.9f},
    {"voice_go", synth::VoiceGo, 0.9f},
    {"voice_mission", synth::VoiceMission, 0.9f},
    {"music", synth::MusicLoop, 0.6f, true},
}};

constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
    std::array<std::string_view, kRecipes.size()> names{};
    for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
    return names;
}();

// One slot per recipe, filled once; after that only read.
struct Slot {
    std::once_flag once;
    ClipData clip;
};

ClipData Synthesize(const Recipe& recipe) {
    synth::Buffer samples = recipe.make();
    synth::Normalize(samples, recipe.peak);
    if (!recipe.loops) synth::FadeEdges(samples);  // no click at either end
    return ClipData{recipe.name, synth::kSampleRate, synth::ToPcm16(samples)};
}

}  // namespace

const ClipData* FindClip(std::string_view name) {
    static std::array<Slot, kRecipes.size()> slots;
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        if (kRecipes[i].name != name) continue;
        std::call_once(slots[i].once, [i] { slots[i].clip = Synthesize(kRecipes[i]); });
        return &slots[i].clip;
    }
    return nullptr;
}

std::span<const std::string_view> ClipNames() { return kNames; }

double ClipLengthSeconds(std::string_view clip) {
    const ClipData* data = FindClip(clip);
    return data ? data->lengthSeconds() : 0.0;
}

}  // namespace ms
