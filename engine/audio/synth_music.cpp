// Music: the background loop (chords, bass, arpeggio and drums at 120 beats a
// minute, 16 bars in A minor), the victory fanfare and the failure phrase.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/synth_clips.hpp"

namespace ms::synth {
namespace {

constexpr double kBeat = 0.5;  // seconds, 120 beats a minute
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;

// The score is added note by note; Add picks wrapped or cut placement.
struct Score {
    Buffer& out;
    bool wraps;
    template <class Voice>
    void Add(double at, double seconds, Voice&& voice) {
        if (wraps)
            AddWrapped(out, SamplesFor(at), SamplesFor(seconds), voice);
        else
            AddAt(out, SamplesFor(at), SamplesFor(seconds), voice);
    }
};

void Kick(Score& s, double at, float gain) {
    Oscillator o(Wave::Sine);
    Decay drop(0.03f), level(0.12f);
    s.Add(at, 0.3, [&](float) { return gain * o.Next(45 + 110 * drop.Next()) * level.Next(); });
}

void Snare(Score& s, double at, float gain, std::uint32_t seed) {
    Oscillator o(Wave::Triangle);
    Noise n(seed);
    OnePole hp;
    Decay body(0.05f), rattle(0.09f);
    s.Add(at, 0.25, [&](float) {
        return gain * (0.5f * o.Next(190) * body.Next() + hp.Highpass(n.Next(), 1200) * rattle.Next());
    });
}

void Hat(Score& s, double at, float gain, float decay, std::uint32_t seed) {
    Noise n(seed);
    StateVariable f;
    Decay level(decay);
    s.Add(at, decay * 5, [&](float) { return gain * f.Process(n.Next(), 8000, 0.8f).high * level.Next(); });
}

// A plucked, low-passed saw.
void Pluck(Score& s, double at, double seconds, double hz, float gain, float brightness) {
    Oscillator o(Wave::Saw);
    OnePole lp;
    const Adsr env{0.004f, 0.12f, 0.5f, 0.06f};
    const float gate = static_cast<float>(seconds);
    Decay opening(0.15f);
    s.Add(at, seconds + env.release, [&](float t) {
        return gain * env.At(t, gate) * lp.Lowpass(o.Next(hz), brightness * (0.4f + opening.Next()));
    });
}

// A soft chord: one saw per note, one shared filter.
template <std::size_t N>
void Pad(Score& s, double at, double seconds, const std::array<int, N>& notes, float gain) {
    std::vector<Oscillator> osc;
    std::array<double, N> hz;
    for (std::size_t i = 0; i < N; ++i) {
        osc.emplace_back(Wave::Saw, 0.31 * i);
        hz[i] = NoteHz(notes[i]) * (1 + 0.002 * (i % 2 ? 1 : -1));
    }
    OnePole lp;
    const Adsr env{0.25f, 0.4f, 0.7f, 0.5f};
    const float gate = static_cast<float>(seconds);
    s.Add(at, seconds + env.release, [&](float t) {
        float v = 0;
        for (std::size_t i = 0; i < N; ++i) v += osc[i].Next(hz[i]);
        return gain * env.At(t, gate) * lp.Lowpass(v, 1400);
    });
}

// A brass-like note: saw and square, the filter opening with the envelope, vibrato once held.
void Brass(Score& s, double at, double seconds, double hz, float gain) {
    Oscillator saw(Wave::Saw), square(Wave::Square), vib(Wave::Sine);
    OnePole lp;
    const Adsr env{0.02f, 0.1f, 0.8f, 0.15f};
    const float gate = static_cast<float>(seconds);
    s.Add(at, seconds + env.release, [&](float t) {
        const float e = env.At(t, gate);
        const double f = hz * (1 + (t > 0.15f ? 0.006f * vib.Next(5.5) : 0.0f));
        return gain * e * lp.Lowpass(0.6f * saw.Next(f) + 0.4f * square.Next(f), 500 + 3500 * e);
    });
}

}  // namespace

// Adds `layer` into `out` over and over; a layer rendered wrapped around its
// own length tiles without a seam.
void AddTiled(Buffer& out, const Buffer& layer) {
    for (std::size_t i = 0, j = 0; i < out.size(); ++i) {
        out[i] += layer[j];
        if (++j == layer.size()) j = 0;
    }
}

Buffer MusicLoop() {
    // Am, F, C, G; chords voiced close together, roots in the bass.
    constexpr std::array<std::array<int, 3>, 4> kChords{{{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62}}};
    constexpr std::array<int, 4> kRoots{45, 41, 48, 43};
    constexpr std::array<int, 8> kBassSteps{0, 0, 12, 0, 0, 7, 12, 0};  // semitones above the root, per eighth
    constexpr std::array<int, 8> kArpSteps{0, 1, 2, 1, 0, 2, 1, 2};        // chord tones, per eighth

    // What repeats is rendered once: chords and bass every four bars, kick and hats every bar.
    Buffer progression = MakeBuffer(4 * kBar);
    Score ps{progression, true};
    for (int c = 0; c < 4; ++c) {
        Pad(ps, c * kBar, kBar - 0.1, kChords[c], 0.05f);
        for (int e = 0; e < 8; ++e)
            Pluck(ps, c * kBar + e * kBeat / 2, kBeat / 2 - 0.02, NoteHz(kRoots[c] + kBassSteps[e]), 0.22f, 700);
    }
    Buffer groove = MakeBuffer(kBar);
    Score gs{groove, true};
    for (int e = 0; e < 8; ++e) Hat(gs, e * kBeat / 2, e % 2 ? 0.10f : 0.06f, e % 2 ? 0.06f : 0.025f, 1000 + e);
    for (int beat = 0; beat < 4; ++beat) Kick(gs, beat * kBeat, 0.8f);

    Buffer out = MakeBuffer(kBars * kBar);
    AddTiled(out, progression);
    AddTiled(out, groove);
    Score s{out, true};
    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * kBar;
        const int c = bar % 4;
        for (int e = 0; e < 8 && bar >= 4; ++e) {
            const double at = t0 + e * kBeat / 2;
            Pluck(s, at, 0.12, NoteHz(kChords[c][kArpSteps[e]] + 12), bar >= 8 ? 0.09f : 0.06f, 3000);
            if (bar >= 12 && e % 2 == 1) Pluck(s, at + kBeat / 4, 0.08, NoteHz(kChords[c][2] + 24), 0.04f, 4000);
        }
        for (int beat = 1; beat < 4 && bar >= 2; beat += 2) Snare(s, t0 + beat * kBeat, 0.35f, 2000 + bar * 4 + beat);
        if (bar == kBars - 1)  // a fill into the top of the loop
            for (int i = 0; i < 4; ++i) Snare(s, t0 + 3 * kBeat + i * kBeat / 4, 0.2f + 0.05f * i, 3000 + i);
    }
    return out;
}

Buffer VictoryFanfare() {
    Buffer out = MakeBuffer(2.5);
    Score s{out, false};
    struct Note {
        double at, seconds;
        int midi;
    };
    // G4 C5 E5 G5, E5, then a held G5 over a C major chord.
    constexpr std::array<Note, 6> kLead{{{0.0, 0.11, 67}, {0.13, 0.11, 72}, {0.26, 0.11, 76},
                                         {0.39, 0.28, 79}, {0.72, 0.11, 76}, {0.86, 1.2, 79}}};
    for (const Note& n : kLead) Brass(s, n.at, n.seconds, NoteHz(n.midi), 0.5f);
    for (int midi : {60, 64, 67}) Brass(s, 0.86, 1.2, NoteHz(midi), 0.22f);
    Pluck(s, 0.86, 1.1, NoteHz(36), 0.35f, 500);
    Kick(s, 0.0, 0.25f);
    Kick(s, 0.86, 0.35f);
    Snare(s, 0.86, 0.15f, 81);
    FadeEdges(out, 0.01f);
    return out;
}

Buffer FailurePhrase() {
    Buffer out = MakeBuffer(2.5);
    Oscillator tri(Wave::Triangle), square(Wave::Square), vib(Wave::Sine);
    OnePole lp;
    // G4, F#4, F4, then a long E4 that wobbles and sags: "wah, wah, wah, waaah".
    constexpr std::array<int, 4> kNotes{67, 66, 65, 64};
    constexpr double kStep = 0.42;
    std::array<double, 4> noteHz{};
    for (std::size_t i = 0; i < kNotes.size(); ++i) noteHz[i] = NoteHz(kNotes[i] - 12);
    const Adsr shortNote{0.03f, 0.1f, 0.8f, 0.06f}, longNote{0.03f, 0.1f, 0.8f, 0.4f};
    AddAt(out, 0, out.size(), [&](float t) {
        const int i = std::min(3, static_cast<int>(t / kStep));
        const float local = static_cast<float>(t - i * kStep);
        const bool last = i == 3;
        const float e = last ? longNote.At(local, 0.8f) : shortNote.At(local, 0.34f);
        // The last note sags by up to a semitone: 2^(-s/12) = e^(-s ln2 / 12).
        const float sag = last ? std::max(0.0f, local - 0.5f) / 1.2f : 0.0f;
        const double hz = noteHz[i] * ExpNegative(-sag * 0.05776227f) * (1 + (last ? 0.012f * vib.Next(6) : 0.0f));
        const float wah = 400 + 1600 * e * (last ? 1.0f : 0.8f);
        return 0.5f * e * lp.Lowpass(0.6f * tri.Next(hz) + 0.4f * square.Next(hz), wah);
    });
    FadeEdges(out, 0.01f);
    return out;
}

}  // namespace ms::synth
