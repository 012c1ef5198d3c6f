// The mixer on the loopback device: what AudioSources do is what is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
    }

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

    // The loudest of the next `seconds` of mixed output.
    int PeakOfNext(double seconds) {
        std::vector<std::int16_t> block(static_cast<std::size_t>(seconds * mixer().sampleRate()));
        EXPECT_TRUE(mixer().Render(block));
        int peak = 0;
        for (std::int16_t s : block) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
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
