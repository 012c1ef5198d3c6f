// The mixer on the loopback device: what AudioSources do is what is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace ms {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);  // no sound card here; loopback needs none anyway
        mixer().Open(AudioBackend::Loopback);
        ASSERT_EQ(mixer().backend(), AudioBackend::Loopback) << "OpenAL Soft's loopback device did not open";
        if (ClipsReadyFirst())
            for (std::string_view name : ClipNames()) FindClip(name);
    }

    // The tests below play clips that are already synthesized; AudioMixerBeforeClipsAreReady plays them earlier.
    virtual bool ClipsReadyFirst() const { return true; }

    AudioMixer& mixer() { return AudioOf(game); }

    AudioSource& Source(const char* clip, bool loop = false) {
        auto& s = game.CreateObject(clip).AddComponent<AudioSource>();
        s.clip = clip;
        s.loop = loop;
        return s;
    }

    // Frames of the game, the mixer updated after each, as the window loop does.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.Frame(kFrame);
            mixer().Update();
        }
    }

    // The next `seconds` of mixed output.
    std::vector<std::int16_t> RenderNext(double seconds) {
        std::vector<std::int16_t> block(static_cast<std::size_t>(seconds * mixer().sampleRate()));
        EXPECT_TRUE(mixer().Render(block));
        return block;
    }

    // The loudest of the next `seconds` of mixed output.
    int PeakOfNext(double seconds) {
        int peak = 0;
        for (std::int16_t s : RenderNext(seconds)) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }

    // The largest difference between the next mixed samples and the clip's own from its beginning.
    int DifferenceFromClipStart(std::string_view clip, double seconds) {
        const std::vector<std::int16_t> heard = RenderNext(seconds);
        const std::vector<std::int16_t>& samples = FindClip(clip)->samples;
        int largest = 0;
        for (std::size_t i = 0; i < heard.size(); ++i)
            largest = std::max(largest, std::abs(heard[i] - (i < samples.size() ? samples[i] : 0)));
        return largest;
    }

    Game game;
};

TEST_F(AudioMixerTest, APlayedShotIsHeardAndAStoppedOneIsSilent) {
    AudioSource& shot = Source("shot");
    EXPECT_EQ(PeakOfNext(0.05), 0);
    shot.Play();
    mixer().Update();
    EXPECT_EQ(mixer().voiceCount(), 1);
    EXPECT_GT(PeakOfNext(0.05), 1000);
    shot.Stop();
    mixer().Update();
    EXPECT_EQ(mixer().voiceCount(), 0);
    EXPECT_EQ(PeakOfNext(0.05), 0);
}

TEST_F(AudioMixerTest, AOneShotEndsByItselfAfterItsLength) {
    AudioSource& coin = Source("coin");
    coin.Play();
    Frames(1);
    EXPECT_TRUE(coin.isPlaying());
    Frames(static_cast<int>(ClipLengthSeconds("coin") / kFrame) + 1);
    EXPECT_FALSE(coin.isPlaying());
    EXPECT_EQ(mixer().voiceCount(), 0);
    EXPECT_EQ(PeakOfNext(0.05), 0);
}

TEST_F(AudioMixerTest, LoopingMusicKeepsPlayingPastItsLength) {
    AudioSource& music = Source("music", true);
    music.Play();
    Frames(static_cast<int>((ClipLengthSeconds("music") + 5) / kFrame));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(mixer().voiceCount(), 1);
    PeakOfNext(ClipLengthSeconds("music"));  // the device plays the whole clip once
    EXPECT_GT(PeakOfNext(1.0), 1000);        // and goes on from its beginning
}

TEST_F(AudioMixerTest, ASourceOnAnInactiveObjectDoesNotPlay) {
    AudioSource& shot = Source("shot");
    shot.gameObject().SetActive(false);
    shot.Play();
    mixer().Update();
    EXPECT_EQ(shot.timesPlayed(), 1);
    EXPECT_FALSE(shot.isPlaying());
    EXPECT_EQ(mixer().voiceCount(), 0);
    EXPECT_EQ(PeakOfNext(0.05), 0);
}

TEST_F(AudioMixerTest, DeactivatingOrRemovingAPlayingObjectSilencesIt) {
    AudioSource& engine = Source("engine", true);
    AudioSource& music = Source("music", true);
    engine.Play();
    music.Play();
    Frames(1);
    EXPECT_EQ(mixer().voiceCount(), 2);
    engine.gameObject().SetActive(false);
    game.Destroy(music.gameObject());
    Frames(1);
    EXPECT_EQ(mixer().voiceCount(), 0);
    EXPECT_EQ(PeakOfNext(0.05), 0);
}

TEST_F(AudioMixerTest, MuteSilencesEverythingAndUnmuteBringsItBack) {
    Source("music", true).Play();
    mixer().SetMuted(true);
    Frames(1);
    EXPECT_EQ(PeakOfNext(0.5), 0);
    mixer().SetMuted(false);
    EXPECT_GT(PeakOfNext(0.5), 1000);
}

TEST_F(AudioMixerTest, SpatialSourcesFadeWithDistanceToTheActiveCamera) {
    game.CreateObject("Camera").AddComponent<Camera>();
    struct Case {
        float distance;
        float minLevel, maxLevel;
    };
    for (const Case& c : {Case{2, 0.8f, 0.8f}, Case{30, 0.05f, 0.2f}, Case{200, 0, 0}}) {
        AudioSource& s = Source("engine", true);
        s.volume = 0.8f;
        s.spatial = true;
        s.transform().SetPosition({0, 0, c.distance});
        s.Play();
        mixer().Update();
        EXPECT_GE(mixer().LevelOf(s), c.minLevel) << c.distance;
        EXPECT_LE(mixer().LevelOf(s), c.maxLevel) << c.distance;
        s.Stop();
    }
}

TEST_F(AudioMixerTest, TheLoopbackDeviceRendersAClipAsItsSamples) {
    for (const char* clip : {"coin", "voice_go", "explosion"}) {
        AudioSource& s = Source(clip);
        s.Play();
        mixer().Update();
        // One step of 16-bit rounding at most: the device mixes in floats.
        EXPECT_LE(DifferenceFromClipStart(clip, ClipLengthSeconds(clip)), 1) << clip;
        s.Stop();
        mixer().Update();
    }
}

// Nothing is synthesized before these tests play: the worker is held until
// the test lets it go, so the sound is asked for before its clip exists.
class AudioMixerBeforeClipsAreReady : public AudioMixerTest {
protected:
    void SetUp() override {
        HoldClipSynthesis(true);
        AudioMixerTest::SetUp();
    }
    void TearDown() override { HoldClipSynthesis(false); }
    bool ClipsReadyFirst() const override { return false; }

    // Mixer updates, with no game time passing, until a voice plays: the worker finishes in its own time.
    bool UpdatesUntilHeard() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (mixer().voiceCount() == 0 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            mixer().Update();
        }
        return mixer().voiceCount() > 0;
    }
};

struct EarlySound {
    const char* clip;
    bool loop;
};
void PrintTo(const EarlySound& sound, std::ostream* out) { *out << sound.clip; }

class ASoundPlayedBeforeItsClipIsReady : public AudioMixerBeforeClipsAreReady,
                                         public ::testing::WithParamInterface<EarlySound> {};

TEST_P(ASoundPlayedBeforeItsClipIsReady, StartsFromItsBeginningOnceReadyAndPlaysAsBefore) {
    const EarlySound c = GetParam();
    AudioSource& s = Source(c.clip, c.loop);
    s.Play();
    Frames(6);
    ASSERT_EQ(ClipIfReady(c.clip), nullptr);
    EXPECT_TRUE(s.isPlaying());  // the game sees it play from its Play on
    EXPECT_EQ(mixer().voiceCount(), 0);
    EXPECT_EQ(PeakOfNext(0.1), 0);

    HoldClipSynthesis(false);
    ASSERT_TRUE(UpdatesUntilHeard());
    EXPECT_LE(DifferenceFromClipStart(c.clip, 0.5), 1);

    // It ends when the game says, counted from its Play: a late one-shot is cut, a loop goes on.
    Frames(static_cast<int>(ClipLengthSeconds(c.clip) / kFrame));
    EXPECT_EQ(s.isPlaying(), c.loop);
    EXPECT_EQ(mixer().voiceCount(), c.loop ? 1 : 0);
    s.Stop();
    Frames(1);
    EXPECT_EQ(mixer().voiceCount(), 0);
    EXPECT_EQ(PeakOfNext(0.05), 0);
}

INSTANTIATE_TEST_SUITE_P(MusicAndAOneShot, ASoundPlayedBeforeItsClipIsReady,
                         ::testing::Values(EarlySound{"music", true}, EarlySound{"explosion", false}),
                         [](const auto& info) { return std::string(info.param.clip); });

TEST_F(AudioMixerBeforeClipsAreReady, AOneShotThatEndedBeforeItsClipWasReadyIsNeverHeard) {
    AudioSource& coin = Source("coin");
    coin.Play();
    Frames(static_cast<int>(ClipLengthSeconds("coin") / kFrame) + 2);
    EXPECT_FALSE(coin.isPlaying());
    HoldClipSynthesis(false);
    ASSERT_NE(FindClip("coin"), nullptr);
    Frames(2);
    EXPECT_EQ(mixer().voiceCount(), 0);
    EXPECT_EQ(PeakOfNext(0.3), 0);
}

// The process ends (its clip store and worker go with it) while the music is
// still being synthesized and after its Game is gone; a sanitizer build turns
// any use of freed memory or a leak into a failed exit.
TEST(AudioMixerShutdown, ARunThatEndsWhileClipsAreBeingSynthesizedExitsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", 0);
            bool underWay = false;
            {
                Game game;
                AudioOf(game).Open(AudioBackend::Loopback);
                auto& music = game.CreateObject("Music").AddComponent<AudioSource>();
                music.clip = "music";
                music.loop = true;
                music.Play();
                game.Frame(kFrame);
                AudioOf(game).Update();
                underWay = !ClipIfReady("music");  // tens of milliseconds of work have just begun
            }
            std::exit(underWay ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AudioMixerFallback, AMissingDeviceFallsBackToTheNullDeviceWithOneLogLine) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    Game game;
    AudioMixer& mixer = AudioOf(game);
    mixer.Open(AudioBackend::System, "no such audio device");
    mixer.Open(AudioBackend::System, "no such audio device");
    EXPECT_EQ(mixer.backend(), AudioBackend::Null);
    EXPECT_EQ(std::count_if(game.log().Lines().begin(), game.log().Lines().end(),
                            [](const Log::Line& l) { return l.text.find("sound is off") != std::string::npos; }),
              1);
    EXPECT_TRUE(game.log().Contains("audio: the sound device 'no such audio device' was not found; sound is off"));
    auto& shot = game.CreateObject("Gun").AddComponent<AudioSource>();
    shot.clip = "shot";
    shot.Play();
    game.Frame(kFrame);
    mixer.Update();
    EXPECT_TRUE(shot.isPlaying());  // the game goes on as if it were heard
    std::int16_t sample = 0;
    EXPECT_FALSE(mixer.Render({&sample, 1}));
}

TEST(AudioMixerFallback, ANewGameStartsWithTheNullDevice) {
    Game game;
    EXPECT_EQ(AudioOf(game).backend(), AudioBackend::Null);
}

}  // namespace
}  // namespace ms
