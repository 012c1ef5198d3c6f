// Synthesizing the clips: a process makes them once, on a worker thread (in
// the browser one clip a frame), so this is how soon after start-up every
// sound is ready, and the longest a browser frame takes for one clip.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <string_view>

#include "engine/audio/synth_clips.hpp"

namespace {

using Recipe = ms::synth::Buffer (*)();

struct Named {
    std::string_view name;
    Recipe make;
};

constexpr Named kRecipes[] = {
    {"tick", ms::synth::Tick},           {"button", ms::synth::ButtonClick},
    {"coin", ms::synth::Coin},           {"shot", ms::synth::Shot},
    {"missile", ms::synth::Missile},     {"explosion", ms::synth::Explosion},
    {"transform", ms::synth::TransformWhirr}, {"engine", ms::synth::EngineLoop},
    {"victory", ms::synth::VictoryFanfare},  {"failure", ms::synth::FailurePhrase},
    {"voice_kill", ms::synth::VoiceKill}, {"voice_go", ms::synth::VoiceGo},
    {"voice_mission", ms::synth::VoiceMission}, {"music", ms::synth::MusicLoop},
};

void BM_SynthesizeEveryClip(benchmark::State& state) {
    for (auto _ : state)
        for (const Named& r : kRecipes) {
            auto samples = r.make();
            benchmark::DoNotOptimize(samples.data());
        }
    state.SetLabel("all 14 clips");
}
BENCHMARK(BM_SynthesizeEveryClip)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusic(benchmark::State& state) {
    for (auto _ : state) {
        auto samples = ms::synth::MusicLoop();
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

void BM_SynthesizeClip(benchmark::State& state) {
    const Named& r = kRecipes[state.range(0)];
    for (auto _ : state) {
        auto samples = r.make();
        benchmark::DoNotOptimize(samples.data());
    }
    state.SetLabel(std::string(r.name));
}
BENCHMARK(BM_SynthesizeClip)->DenseRange(0, std::size(kRecipes) - 2)->Unit(benchmark::kMicrosecond);

}  // namespace
