/*
 * Shapes and converts finished sample buffers, and supplies the resonant filter and the pitch
 * formula. The buffer helpers work in place; the last step returns new 16-bit samples and clips
 * anything beyond [-1, 1], so levelling has to come before it.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>

namespace ms::synth {
StateVariable::Out StateVariable::Process(float x, float cutoffHz, float resonance) {
    // The coefficient is recomputed only when the cutoff changes; cutoff_ starts at -1, so the
    // first real cutoff triggers it.
    if (cutoffHz != cutoff_) {
        cutoff_ = cutoffHz;
        // The upper clamp, 19845 Hz, keeps x below pi/2, where tan blows up.
        const float x = static_cast<float>(kTwoPi * 0.5) * std::clamp(cutoffHz, 10.0f, 0.45f * kSampleRate) / kSampleRate;
        // tan(x): its series is exact to 0.2% below 0.6 and spares a tan per sample in sweeps.
        const float x2 = x * x;
        g_ = x < 0.6f ? x * (1 + x2 * (1.0f / 3 + x2 * (2.0f / 15 + x2 * (17.0f / 315)))) : std::tan(x);
    }
    const float k = 1.0f / std::max(resonance, 0.1f);
    const float a1 = 1.0f / (1.0f + g_ * (g_ + k));
    const float a2 = g_ * a1;
    const float a3 = g_ * a2;
    const float v3 = x - s2_;
    const float v1 = a1 * s1_ + a2 * v3;
    const float v2 = s2_ + a2 * s1_ + a3 * v3;
    s1_ = 2 * v1 - s1_;
    s2_ = 2 * v2 - s2_;
    return {v2, v1, x - k * v1 - v2};
}

double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

void Normalize(Buffer& buffer, float peak) {
    float loudest = 0;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // A silent buffer stays as it is instead of being divided by almost zero.
    if (loudest < 1e-9f) return;
    const float gain = peak / loudest;
    for (float& s : buffer) s *= gain;
}

void FadeEdges(Buffer& buffer, float seconds) {
    // At most half the buffer, so the two fades cannot overlap.
    const std::size_t n = std::min(SamplesFor(seconds), buffer.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        buffer[i] *= g;
        buffer[buffer.size() - 1 - i] *= g;
    }
}

void FoldLoop(Buffer& buffer, double overlapSeconds) {
    const std::size_t overlap = std::min(SamplesFor(overlapSeconds), buffer.size() / 2);
    const std::size_t loop = buffer.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        // At i = 0 the result is entirely buffer[loop], the sample that followed the last one
        // kept, so the wrap is continuous.
        const float g = static_cast<float>(i) / static_cast<float>(overlap);
        buffer[i] = buffer[i] * g + buffer[loop + i] * (1.0f - g);
    }
    buffer.resize(loop);
}

std::vector<std::int16_t> ToPcm16(const Buffer& buffer) {
    std::vector<std::int16_t> pcm(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(buffer[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

}  // namespace ms::synth
