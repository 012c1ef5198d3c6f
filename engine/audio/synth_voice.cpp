// Voice stings: a pulse-train "throat" through three formant resonators, with
// noise for the consonants, then a short echo like an arena announcer.
#include <algorithm>
#include <vector>

#include "engine/audio/synth_clips.hpp"

namespace ms::synth {
namespace {

// Resonance centres in hertz; Speak slides linearly between two such sets while a sound lasts.
struct Formants {
    float f1, f2, f3;
};

// Rough formants of an adult male voice.
constexpr Formants kI{270, 2290, 3010};   // "kill", "mission"
constexpr Formants kO{570, 840, 2410};    // "go"
constexpr Formants kU{300, 870, 2240};
constexpr Formants kL{360, 1300, 2700};
constexpr Formants kSchwa{500, 1500, 2500};
constexpr Formants kNasal{250, 1700, 2600};  // "m", "n"

// One stretch of speech. Formants and pitch run from their first to their second value over its
// length, while voiced, hiss and hissHz are targets that smoothing filters approach.
struct Sound {
    float seconds;
    Formants from, to;
    float voiced;     // loudness of the throat tone
    float hiss;       // loudness of the consonant noise
    float hissHz;     // its centre
    float pitchFrom, pitchTo;
};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The oscillators, noise and filters live outside the loop, so their phase and memory carry over
// from one sound to the next; making them anew for each sound would break the glide.
Buffer Speak(const std::vector<Sound>& sounds, double totalSeconds, std::uint32_t seed) {
    Buffer b = MakeBuffer(totalSeconds);
    Oscillator throat(Wave::Saw), vibrato(Wave::Sine);
    Noise noise(seed);
    StateVariable r1, r2, r3, fricative;
    OnePole voicedLevel, hissLevel, hissCentre;
    std::size_t at = 0;
    for (const Sound& s : sounds) {
        const std::size_t n = SamplesFor(s.seconds);
        AddAt(b, at, n, [&](float t) {
            const float u = t / s.seconds;
            const float pitch = Lerp(s.pitchFrom, s.pitchTo, u) * (1 + 0.01f * vibrato.Next(5.5));
            // Smoothed levels glide from one sound into the next.
            const float v = voicedLevel.Lowpass(s.voiced, 60);
            const float h = hissLevel.Lowpass(s.hiss, 120);
            const float source = throat.Next(pitch) * v;
            // The resonators work side by side on one source and their band outputs are summed. In
            // the second sound of VoiceGo f1 runs from 570 to 300, so halfway through it is 435.
            const float tract = r1.Process(source, Lerp(s.from.f1, s.to.f1, u), 6).band +
                                0.6f * r2.Process(source, Lerp(s.from.f2, s.to.f2, u), 12).band +
                                0.3f * r3.Process(source, Lerp(s.from.f3, s.to.f3, u), 16).band;
            const float air = fricative.Process(noise.Next(), hissCentre.Lowpass(s.hissHz, 200), 1.5f).band * h;
            return tract + air;
        });
        at += n;
    }
    // Let the last sound die away instead of stopping dead.
    const std::size_t spoken = std::min(at, b.size());
    // The cap at spoken keeps the unsigned spoken - tail from wrapping when very little was
    // spoken.
    const std::size_t tail = std::min<std::size_t>(SamplesFor(0.04), spoken);
    for (std::size_t i = 0; i < tail; ++i) b[spoken - tail + i] *= 1.0f - static_cast<float>(i) / tail;
    return b;
}

// Works in place from front to back, so b[i - d] already holds earlier echoes and each repeat
// feeds the next: with feedback 0.35 a peak returns at 0.35, then at about 0.12 of its height.
void AddEcho(Buffer& b, double delaySeconds, float feedback) {
    const std::size_t d = SamplesFor(delaySeconds);
    for (std::size_t i = d; i < b.size(); ++i) b[i] += feedback * b[i - d];
}

Buffer Sting(const std::vector<Sound>& sounds, double totalSeconds, std::uint32_t seed) {
    Buffer b = Speak(sounds, totalSeconds, seed);
    AddEcho(b, 0.11, 0.35);
    FadeEdges(b, 0.01f);
    return b;
}

}  // namespace

// The sounds last 0.45 s of the 0.8 s buffer, which leaves 0.35 s for echoes spaced 0.11 s apart.
// The last sound has zero levels, so the voice sinks through the smoothing filters.
Buffer VoiceKill() {
    return Sting({{0.05f, kI, kI, 0.0f, 1.0f, 2600, 150, 150},
                  {0.18f, kI, kI, 1.0f, 0.0f, 2600, 150, 140},
                  {0.16f, kI, kL, 0.9f, 0.0f, 2600, 140, 115},
                  {0.06f, kL, kL, 0.0f, 0.0f, 2600, 115, 110}},
                 0.8, 71);
}

Buffer VoiceGo() {
    return Sting({{0.03f, kO, kO, 0.3f, 0.6f, 1500, 150, 150},
                  {0.26f, kO, kU, 1.0f, 0.0f, 1500, 150, 105},
                  {0.06f, kU, kU, 0.0f, 0.0f, 1500, 105, 100}},
                 0.5, 72);
}

Buffer VoiceMission() {
    return Sting({{0.08f, kNasal, kNasal, 0.5f, 0.0f, 3000, 125, 130},
                  {0.12f, kNasal, kI, 1.0f, 0.0f, 3000, 130, 135},
                  {0.13f, kI, kI, 0.0f, 0.9f, 2800, 135, 130},
                  {0.09f, kSchwa, kSchwa, 0.9f, 0.0f, 2800, 125, 120},
                  {0.16f, kSchwa, kNasal, 0.6f, 0.0f, 2800, 120, 100},
                  {0.05f, kNasal, kNasal, 0.0f, 0.0f, 2800, 100, 100}},
                 1.0, 73);
}

}  // namespace ms::synth
