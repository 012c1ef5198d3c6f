#pragma once
// What the content tests share: a throw-away content folder and a registered
// behaviour with one field of every kind.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/testing/temp_dir.hpp"
#include "engine/ui/text.hpp"

namespace ms::content_test {

constexpr double kFrame = 1.0 / 60.0;

// A content folder under the system's temporary directory, removed afterwards.
class TempContent {
public:
    TempContent() { Write("settings.json", "{}"); }
    // `relative` as "scenes/Level.json".
    void Write(const std::string& relative, const std::string& text) const { folder_.Write(relative, text); }
    const std::filesystem::path& dir() const { return folder_.path(); }

private:
    TempDir folder_;
};

// A scene text that must be refused: nothing is built and the error holds `fragment`.
inline void ExpectSceneRefused(const TempContent& content, const std::string& json, const std::string& label,
                               const std::string& fragment) {
    Game game;
    game.log().SetEcho(false);
    InstallContent(game, content.dir());
    std::string error;
    EXPECT_FALSE(BuildSceneFromJson(game, json, label, error));
    EXPECT_NE(error.find(fragment), std::string::npos) << error.substr(0, 300);
    EXPECT_EQ(game.objectCount(), 0u);
}

// `game` on the content's scene `scene`, after its first frame.
inline void StartOnScene(Game& game, const TempContent& content, const std::string& scene) {
    game.log().SetEcho(false);
    InstallContent(game, content.dir());
    game.LoadScene(scene);
    game.Frame(kFrame);
}

// A load of `scene` that must fail with a logged line holding `logged`, while the current scene "Good" stays with
// its object `arena`.
inline void ExpectLoadKeepsGood(Game& game, const std::string& scene, const std::string& logged,
                                const GameObject* arena) {
    game.LoadScene(scene);
    game.Frame(kFrame);
    EXPECT_TRUE(game.log().Contains(logged));
    EXPECT_EQ(game.sceneName(), "Good");
    EXPECT_EQ(game.Find("/Arena"), arena);
}

enum class ProbeMood { Calm = 0, Alert = 1, Angry = 2 };

// Registered as "ContentProbe"; it notes what it saw in Awake.
class ContentProbe : public Behaviour {
public:
    int count = 0;
    float speed = 0;
    bool armed = false;
    std::string title;
    Vec3 offset;
    ProbeMood mood = ProbeMood::Calm;
    std::vector<int> waves;
    std::vector<std::string> names;
    Ref<GameObject> target;
    Ref<Text> label;
    Ref<ContentProbe> partner;
    std::vector<Ref<GameObject>> waypoints;
    Ref<GameObject> spawn;  // a template

    int hits = 0;
    int pings = 0;
    std::string said;
    void Hit(int amount) { hits += amount; }
    void Ping() { ++pings; }
    void Say(std::string text) { said = std::move(text); }

    int awakeCalls = 0;
    bool targetSetInAwake = false;
    bool labelSetInAwake = false;
    int partnerCountInAwake = -1;
    void Awake() override {
        ++awakeCalls;
        targetSetInAwake = static_cast<bool>(target);
        labelSetInAwake = static_cast<bool>(label);
        if (partner) partnerCountInAwake = partner->count;
    }
};

// Registered as "ContentProbeChild", with ContentProbe as its base.
class ContentProbeChild : public ContentProbe {
public:
    int extra = 0;
};

}  // namespace ms::content_test
