// Short sound effects: clicks, pickups, weapons, the transformation, the engine.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/synth_clips.hpp"

namespace ms::synth {
namespace {

float Smoothstep(float x) {
    x = x < 0 ? 0 : (x > 1 ? 1 : x);
    return x * x * (3 - 2 * x);
}

// A struck metal part: a few inharmonic partials and a noise click.
void AddClank(Buffer& out, float at, float pitch, std::uint32_t seed) {
    // Multiples of `pitch`: at 420 Hz the partials lie near 420, 1096, 1890, 2701 and 3935 Hz. The
    // matching decay times shrink, so the high ones die first. Both arrays must stay the same
    // length.
    static constexpr std::array<float, 5> kPartials{1.0f, 2.61f, 4.5f, 6.43f, 9.37f};
    static constexpr std::array<float, 5> kDecays{0.16f, 0.09f, 0.06f, 0.04f, 0.025f};
    Noise noise(seed);
    std::array<Oscillator, 5> partials{Oscillator(Wave::Sine), Oscillator(Wave::Sine), Oscillator(Wave::Sine),
                                       Oscillator(Wave::Sine), Oscillator(Wave::Sine)};
    std::array<Decay, 5> decays{Decay(kDecays[0]), Decay(kDecays[1]), Decay(kDecays[2]), Decay(kDecays[3]),
                                Decay(kDecays[4])};
    Decay click(0.004f);
    // The oscillators and decays advance on each call, and AddAt calls the lambda once per sample
    // in order, so the time argument is not needed.
    AddAt(out, SamplesFor(at), SamplesFor(0.35), [&](float) {
        float v = noise.Next() * click.Next() * 0.8f;
        for (std::size_t p = 0; p < kPartials.size(); ++p)
            v += partials[p].Next(pitch * kPartials[p]) * decays[p].Next() * (0.5f / (1 + p * 0.5f));
        return v;
    });
}

}  // namespace

Buffer Tick() {
    Buffer b = MakeBuffer(0.08);
    Oscillator tone(Wave::Sine);
    Noise noise(11);
    OnePole hp;
    AddAt(b, 0, b.size(), [&](float t) {
        // By the end of the 80 ms buffer the envelope has fallen to e^-10, so the cut is inaudible
        // without a fade.
        return (0.7f * tone.Next(2400) + 0.3f * hp.Highpass(noise.Next(), 3000)) * ExpDecay(t, 0.008f);
    });
    return b;
}

Buffer ButtonClick() {
    Buffer b = MakeBuffer(0.12);
    Oscillator tone(Wave::Sine), edge(Wave::Square);
    AddAt(b, 0, b.size(), [&](float t) {
        // The pitch slides from 700 to 1100 Hz in the first 30 ms and then holds, with a faint
        // square wave an octave above.
        const float f = 700 + 400 * Smoothstep(t / 0.03f);
        const float env = std::min(1.0f, t / 0.002f) * ExpDecay(t, 0.035f);
        return (tone.Next(f) + 0.15f * edge.Next(f * 2)) * env;
    });
    return b;
}

Buffer Coin() {
    Buffer b = MakeBuffer(0.3);
    Oscillator square(Wave::Square);
    OnePole lp;
    AddAt(b, 0, b.size(), [&](float t) {
        const bool first = t < 0.07f;
        const float env = first ? 1.0f : ExpDecay(t - 0.07f, 0.07f);
        // Two notes, B5 and then E6 from 70 ms on. One oscillator plays both, so its phase carries
        // over the change without a jump.
        return lp.Lowpass(square.Next(first ? 987.77 : 1318.51), 6000) * env;
    });
    return b;
}

Buffer Shot() {
    Buffer b = MakeBuffer(0.25);
    Noise noise(23);
    StateVariable filter;
    Oscillator thump(Wave::Sine);
    AddAt(b, 0, b.size(), [&](float t) {
        // The cutoff drops from 7300 Hz towards 300 Hz, so the noise starts bright and turns dull
        // as it fades.
        const float crack = filter.Process(noise.Next(), 300 + 7000 * ExpDecay(t, 0.035f), 0.8f).low;
        const float body = thump.Next(50 + 160 * ExpDecay(t, 0.02f)) * ExpDecay(t, 0.05f);
        return 0.8f * crack * ExpDecay(t, 0.06f) + 0.6f * body;
    });
    return b;
}

Buffer Missile() {
    Buffer b = MakeBuffer(0.9);
    Noise noise(37);
    StateVariable band;
    Oscillator rumble(Wave::Saw);
    OnePole lp;
    // With the gate at 0.3 s, attack and decay are over by 0.24 s, and the 0.6 s release reaches
    // zero at 0.9 s, exactly the buffer's length. Change these together.
    const Adsr env{0.04f, 0.2f, 0.6f, 0.6f};
    AddAt(b, 0, b.size(), [&](float t) {
        const float hiss = band.Process(noise.Next(), 500 + 2200 * t / 0.9f, 2.0f).band;
        const float low = lp.Lowpass(rumble.Next(70 - 20 * t), 300);
        return (1.2f * hiss + 0.4f * low) * env.At(t, 0.3f);
    });
    return b;
}

Buffer Explosion() {
    Buffer b = MakeBuffer(1.2);
    Noise noise(41), sparks(43);
    StateVariable filter;
    Oscillator boom(Wave::Sine);
    // Each of these must be stepped exactly once per sample to keep its decay time.
    Decay closing(0.15f), drop(0.1f), boomLevel(0.4f), crackleLevel(0.3f), rumbleLevel(0.35f);
    AddAt(b, 0, b.size(), [&](float t) {
        const float attack = std::min(1.0f, t / 0.004f);
        const float rumble = filter.Process(noise.Next(), 150 + 4000 * closing.Next(), 0.7f).low;
        const float low = boom.Next(30 + 60 * drop.Next()) * boomLevel.Next();
        const float s = sparks.Next();
        // Lets through about 1.5% of the noise samples, some 660 a second, as separate pops. The
        // level is stepped even when the sample is dropped.
        const float crackle = (std::abs(s) > 0.985f ? s : 0.0f) * crackleLevel.Next();
        return attack * (rumble * rumbleLevel.Next() + 0.8f * low + 0.5f * crackle);
    });
    // The rumble and boom still have a few percent of their level at 1.2 s, so the end is faded to
    // zero.
    FadeEdges(b, 0.05f);
    return b;
}

Buffer TransformWhirr() {
    Buffer b = MakeBuffer(1.5);
    Oscillator motor(Wave::Saw), gears(Wave::Sine);
    OnePole lp;
    AddAt(b, 0, b.size(), [&](float t) {
        const float rise = Smoothstep(t / 1.2f);
        // Climbs from 90 to 350 Hz over 1.2 s, with a wobble of 8 Hz either way, six times a
        // second.
        const float f = 90 + 260 * rise + 8 * SinCycles(6 * t);
        const float teeth = 0.6f + 0.4f * gears.Next(f / 4);
        // Rises over 50 ms and falls over the last 250 ms, reaching zero at 1.5 s, the buffer's
        // length.
        const float env = std::min(1.0f, t / 0.05f) * std::min(1.0f, (1.5f - t) / 0.25f);
        return lp.Lowpass(motor.Next(f), 1200 + 1500 * rise) * teeth * env * 0.6f;
    });
    // The clanks are added after the whirr, so its envelope does not touch them. The last one runs
    // from 1.12 to 1.47 s and just fits in the buffer.
    AddClank(b, 0.15f, 420, 51);
    AddClank(b, 0.55f, 520, 52);
    AddClank(b, 0.95f, 380, 53);
    AddClank(b, 1.12f, 610, 54);
    return b;
}

Buffer EngineLoop() {
    // The tones complete whole cycles in the 2 s loop; the fold smooths the rest.
    constexpr double kLoop = 2.0, kOverlap = 0.1;
    // The extra 0.1 s gives FoldLoop real signal to blend into the start, which the noise needs
    // because it does not repeat.
    Buffer b = MakeBuffer(kLoop + kOverlap);
    Oscillator crank(Wave::Saw), firing(Wave::Sine), sub(Wave::Square);
    Noise noise(61);
    OnePole lpTone, lpNoise, lpSub;
    AddAt(b, 0, b.size(), [&](float) {
        // Over 2 s, 27.5 Hz makes 55 cycles and 55 Hz makes 110. A new frequency or loop length
        // must keep these whole.
        const float pulse = 0.7f + 0.3f * firing.Next(27.5);
        const float tone = lpTone.Lowpass(crank.Next(55), 450);
        const float low = lpSub.Lowpass(sub.Next(27.5), 200);
        const float grit = lpNoise.Lowpass(noise.Next(), 250);
        return (0.6f * tone + 0.4f * low + 0.8f * grit) * pulse;
    });
    // Must be the same overlap that was added to the buffer: 92610 samples less 4410 leaves 88200,
    // exactly 2 s.
    FoldLoop(b, kOverlap);
    return b;
}

}  // namespace ms::synth
