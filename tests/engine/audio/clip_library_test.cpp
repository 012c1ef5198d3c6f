// The synthesized clips: every clip the game names exists, sounds, and loops cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/synth_clips.hpp"

namespace ms {
namespace {

// Fetches synthesized clips by name and checks their samples directly, without a mixer or a
// device. Loudness, length and fingerprint are checked for the full set of names, then loops are
// checked at their join and one-shots at both ends. The expected names, sample counts and
// fingerprints are written out here, so adding or retuning a clip means updating these lists too.
int Peak(const ClipData& clip) {
    int peak = 0;
    // Taken as int, -32768 has the magnitude 32768, which a 16-bit sample couldn't hold.
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(ClipLibrary, EveryClipTheGameNamesIsSynthesizedAndAudible) {
    for (std::string_view name : {"tick", "shot", "missile", "explosion", "coin", "transform", "victory", "failure",
                                  "voice_kill", "voice_go", "voice_mission", "button", "engine", "music"}) {
        const ClipData* clip = FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->sampleRate, 44100) << name;
        EXPECT_GT(ClipLengthSeconds(name), 0.0) << name;
        EXPECT_DOUBLE_EQ(ClipLengthSeconds(name), clip->lengthSeconds()) << name;
        // Integer division gives 8191, so a clip must peak above a quarter of full scale.
        EXPECT_GT(Peak(*clip), 32767 / 4) << name;
    }
    // Fails when a clip is added to the library but not to the list above.
    EXPECT_EQ(ClipNames().size(), 14u);
}

TEST(ClipLibrary, UnknownNamesHaveNoClip) {
    // "Shot" is refused though "shot" exists: lookup is case-sensitive. An unknown name has length
    // zero.
    for (std::string_view name : {"", "Shot", "no_such_clip"}) {
        EXPECT_EQ(FindClip(name), nullptr) << name;
        EXPECT_EQ(ClipLengthSeconds(name), 0.0) << name;
    }
}

TEST(ClipLibrary, MusicIsAboutHalfAMinuteAndOneShotsAreShort) {
    EXPECT_NEAR(ClipLengthSeconds("music"), 32.0, 2.0);
    for (std::string_view name : {"tick", "button", "coin", "shot"}) EXPECT_LT(ClipLengthSeconds(name), 0.5) << name;
}

// Where and when a clip is synthesized changes nothing in it: each keeps the
// samples it was tuned with (a change to a recipe updates its line here).
TEST(ClipLibrary, EveryClipKeepsItsSamples) {
    struct Tuned {
        std::string_view name;
        std::size_t samples;
        std::uint64_t fingerprint;  // FNV-1a over the little-endian samples
    };
    constexpr Tuned kTuned[] = {
        {"tick", 3528, 0x6b0c19d5930ae2edull},         {"button", 5292, 0xedc6af53790f0a58ull},
        {"coin", 13230, 0x3fcc3549a9814544ull},        {"shot", 11025, 0xde1458785f3b0cc7ull},
        {"missile", 39690, 0x4da2838adb72ebf8ull},     {"explosion", 52920, 0xd61d6843ea9ead00ull},
        {"transform", 66150, 0xf8b34d1f981eaba3ull},   {"engine", 88200, 0x18224bd74402ed24ull},
        {"victory", 110250, 0x5be1b7a7acb18da5ull},    {"failure", 110250, 0xc1d0fd787407935dull},
        {"voice_kill", 35280, 0xace27a832df90cceull},  {"voice_go", 22050, 0x73420d0ccd9184feull},
        {"voice_mission", 44100, 0x9d9b69754c66ca08ull}, {"music", 1411200, 0x286c82b07e5876feull},
    };
    // With equal counts and distinct names in the table, finding each one below means no clip is
    // left out.
    ASSERT_EQ(std::size(kTuned), ClipNames().size());
    for (const Tuned& t : kTuned) {
        const ClipData* clip = FindClip(t.name);
        ASSERT_NE(clip, nullptr) << t.name;
        EXPECT_EQ(clip->samples.size(), t.samples) << t.name;
        std::uint64_t hash = 1469598103934665603ull;
        for (std::int16_t s : clip->samples) {
            // Unsigned, so the shift below brings in zeros and not sign bits: -2 becomes 0xfffe
            // and is hashed as 0xfe, then 0xff.
            const auto u = static_cast<std::uint16_t>(s);
            hash = (hash ^ (u & 0xffu)) * 1099511628211ull;
            hash = (hash ^ (u >> 8)) * 1099511628211ull;
        }
        EXPECT_EQ(hash, t.fingerprint) << t.name;
    }
}

TEST(ClipLibrary, SynthesisIsDeterministic) {
    EXPECT_EQ(synth::Explosion(), synth::Explosion());
    EXPECT_EQ(synth::VoiceMission(), synth::VoiceMission());
}

// A loop clicks when its last sample jumps far from its first; compare that jump
// with the clip's ordinary sample-to-sample steps.
TEST(ClipLibrary, LoopingClipsJoinWithoutAClick) {
    for (std::string_view name : {"music", "engine"}) {
        const auto& s = FindClip(name)->samples;
        double meanStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
        // Needs at least two samples, since the divisor is the number of steps between neighbours.
        meanStep /= static_cast<double>(s.size() - 1);
        // The bound follows the clip's own roughness: a mean step of 100 allows a jump of 408. The
        // added 8 leaves room for very smooth clips.
        EXPECT_LE(std::abs(s.back() - s.front()), 4 * meanStep + 8) << name;
    }
}

TEST(ClipLibrary, OneShotsStartAndEndAtRest) {
    for (std::string_view name : ClipNames()) {
        // These two loop, so their ends have to meet each other and not zero.
        if (name == "music" || name == "engine") continue;
        const auto& s = FindClip(name)->samples;
        EXPECT_EQ(s.front(), 0) << name;
        // The end may miss zero by 64, about 0.2 percent of full scale, while the start must be
        // exactly zero.
        EXPECT_LE(std::abs(static_cast<int>(s.back())), 64) << name;
    }
}

}  // namespace
}  // namespace ms
