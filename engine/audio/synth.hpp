#pragma once
// Building blocks for the synthesized sounds: oscillators,
// envelopes, filters and seeded noise, all on mono float buffers in [-1, 1].
// Everything here is deterministic: the same recipe gives the same samples.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ms::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTwoPi = 6.283185307179586;

using Buffer = std::vector<float>;

inline std::size_t SamplesFor(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }
inline Buffer MakeBuffer(double seconds) { return Buffer(SamplesFor(seconds), 0.0f); }

// White noise from a fixed seed (xorshift32).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Fast, deterministic approximations for the per-sample inner loops (errors
// far below what 16-bit output can show).
// floor for |x| < 2^31, without a library call on baseline x86-64.
inline float Floor(float x) {
    const float truncated = static_cast<float>(static_cast<std::int32_t>(x));
    return truncated > x ? truncated - 1 : truncated;
}
// sin(2 pi x) for x in cycles, any value.
inline float SinCycles(float x) {
    x -= Floor(x + 0.5f);                        // [-0.5, 0.5)
    if (x > 0.25f) x = 0.5f - x;                 // fold to a quarter wave
    else if (x < -0.25f) x = -0.5f - x;
    const float y = x * static_cast<float>(kTwoPi);
    const float y2 = y * y;
    return y * (1 + y2 * (-1.0f / 6 + y2 * (1.0f / 120 + y2 * (-1.0f / 5040 + y2 * (1.0f / 362880)))));
}
// e^x for x <= 0.
inline float ExpNegative(float x) {
    if (x < -80) return 0;  // keeps the exponent of 2^whole normal
    const float p = x * 1.4426950408889634f;      // log2(e)
    const float whole = Floor(p);
    const float f = p - whole;                    // [0, 1)
    // 2^f on [0, 1), a degree-5 polynomial
    const float r = 1 + f * (0.69314718f + f * (0.24022650f + f * (0.05550411f + f * (0.00961813f + f * 0.00133336f))));
    const std::int32_t bits = (static_cast<std::int32_t>(whole) + 127) << 23;  // 2^whole
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return r * scale;
}

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator; the frequency may change every sample.
// Saw and square are band-limited with polyBLEP so high notes do not alias.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(static_cast<float>(phase)) {}
    float Next(double frequency) {
        const float dt = std::min(static_cast<float>(frequency) * (1.0f / kSampleRate), 0.5f);
        float v = 0;
        switch (wave_) {
            case Wave::Sine: v = SinCycles(phase_); break;
            case Wave::Triangle: v = 1.0f - 4.0f * std::abs(phase_ - 0.5f); break;
            case Wave::Saw: v = 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt); break;
            case Wave::Square: {
                float shifted = phase_ + 0.5f;
                if (shifted >= 1.0f) shifted -= 1.0f;
                v = (phase_ < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase_, dt) - PolyBlep(shifted, dt);
                break;
            }
        }
        phase_ += dt;
        if (phase_ >= 1.0f) phase_ -= 1.0f;
        return v;
    }

private:
    // Smooths the step of a saw or square at its discontinuity (polyBLEP).
    static float PolyBlep(float t, float dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }

    Wave wave_;
    float phase_;  // in cycles, [0, 1)
};

// Attack, decay to a sustain level, hold until `gate`, then release.
struct Adsr {
    float attack = 0.01f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
    float At(float t, float gate) const {
        if (t < 0) return 0;
        if (t < gate) return Held(t);
        const float r = t - gate;
        return r >= release ? 0.0f : Held(gate) * (1.0f - r / release);
    }
    float Length(float gate) const { return gate + release; }

private:
    float Held(float u) const {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0f - (1.0f - sustain) * (u - attack) / decay;
        return sustain;
    }
};

inline float ExpDecay(float t, float seconds) { return t < 0 ? 0.0f : ExpNegative(-t / seconds); }

// ExpDecay sample by sample: one multiply instead of an exp.
class Decay {
public:
    explicit Decay(float seconds) : factor_(ExpNegative(-1.0f / (seconds * kSampleRate))) {}
    float Next() {
        const float v = value_;
        value_ = v > 1e-20f ? v * factor_ : 0.0f;  // never down into denormals
        return v;
    }

private:
    float factor_;
    float value_ = 1;
};

// One-pole low-pass; Highpass is the input minus the low-passed input. The
// coefficient is the cheap w / (1 + w) form, close enough for sound design
// and free of an exp per sample when the cutoff sweeps.
class OnePole {
public:
    float Lowpass(float x, float cutoffHz) {
        const float w = static_cast<float>(kTwoPi) * cutoffHz * (1.0f / kSampleRate);
        y_ += w / (1.0f + w) * (x - y_);
        return y_;
    }
    float Highpass(float x, float cutoffHz) { return x - Lowpass(x, cutoffHz); }

private:
    float y_ = 0;
};

// A two-pole state-variable filter (resonant low-pass, band-pass, high-pass),
// in the trapezoidal form that stays stable for any cutoff and sweep.
class StateVariable {
public:
    struct Out {
        float low, band, high;
    };
    Out Process(float x, float cutoffHz, float resonance);

private:
    float s1_ = 0, s2_ = 0, cutoff_ = -1, g_ = 0;
};

// Hz of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midiNote);

// Adds `note` into `out` from sample `start`, wrapping around the end, so a
// loop's last notes ring on into its beginning without a click.
template <class Voice>
void AddWrapped(Buffer& out, std::size_t start, std::size_t length, Voice&& voice) {
    if (out.empty()) return;
    std::size_t at = start % out.size();
    for (std::size_t i = 0; i < length; ++i) {
        out[at] += voice(static_cast<float>(i) / kSampleRate);
        if (++at == out.size()) at = 0;
    }
}

// Adds `voice` into `out` from sample `start`, cut at the end of the buffer.
template <class Voice>
void AddAt(Buffer& out, std::size_t start, std::size_t length, Voice&& voice) {
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i)
        out[start + i] += voice(static_cast<float>(i) / kSampleRate);
}

// Scales the buffer so its loudest sample has magnitude `peak`.
void Normalize(Buffer& buffer, float peak);
// Short linear fades at both ends, so a one-shot starts and ends at zero.
void FadeEdges(Buffer& buffer, float seconds = 0.003f);
// Renders a loop seamlessly: `buffer` holds the loop plus `overlapSeconds`
// more; the overlap is cross-faded into the beginning and cut off.
void FoldLoop(Buffer& buffer, double overlapSeconds);
std::vector<std::int16_t> ToPcm16(const Buffer& buffer);

}  // namespace ms::synth
