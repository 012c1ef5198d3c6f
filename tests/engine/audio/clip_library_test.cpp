// The synthesized clips: every clip the game names exists, sounds, and loops cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/synth_clips.hpp"

namespace ms {
namespace {

int Peak(const ClipData& clip) {
    int peak = 0;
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
        EXPECT_GT(Peak(*clip), 32767 / 4) << name;
    }
    EXPECT_EQ(ClipNames().size(), 14u);
}

TEST(ClipLibrary, UnknownNamesHaveNoClip) {
    for (std::string_view name : {"", "Shot", "no_such_clip"}) {
        EXPECT_EQ(FindClip(name), nullptr) << name;
        EXPECT_EQ(ClipLengthSeconds(name), 0.0) << name;
    }
}

TEST(ClipLibrary, MusicIsAboutHalfAMinuteAndOneShotsAreShort) {
    EXPECT_NEAR(ClipLengthSeconds("music"), 32.0, 2.0);
    for (std::string_view name : {"tick", "button", "coin", "shot"}) EXPECT_LT(ClipLengthSeconds(name), 0.5) << name;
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
        meanStep /= static_cast<double>(s.size() - 1);
        EXPECT_LE(std::abs(s.back() - s.front()), 4 * meanStep + 8) << name;
    }
}

TEST(ClipLibrary, OneShotsStartAndEndAtRest) {
    for (std::string_view name : ClipNames()) {
        if (name == "music" || name == "engine") continue;
        const auto& s = FindClip(name)->samples;
        EXPECT_EQ(s.front(), 0) << name;
        EXPECT_LE(std::abs(static_cast<int>(s.back())), 64) << name;
    }
}

}  // namespace
}  // namespace ms
