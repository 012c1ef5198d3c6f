#pragma once
// A game for GoogleTest suites, driven with the same steps as scenario scripts.
//
//   TestGame t;
//   t.Scene("Demo");
//   t.Press("PlayButton");
//   EXPECT_EQ(t.Text("Counter"), "1");
//
// or, as a few lines of scenario:
//
//   auto run = t.Run("scene Demo\npress PlayButton\nexpect text Counter == 1\n");
//   EXPECT_EQ(run.exitCode, 0) << run.errors;
//
// A step that cannot run (a REF naming nothing, an unknown class or field)
// fails the current test with the runner's message and returns a default.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value.hpp"
#include "engine/core/game.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/scenario_driver.hpp"

namespace ms {

class TestGame {
public:
    // A fresh game with an in-memory progress store and the content folder installed.
    explicit TestGame(const std::filesystem::path& contentDir);
    TestGame();

    Game& game() { return game_; }
    ScenarioDriver& driver() { return driver_; }

    // --- steps ---
    void SetKey(std::string_view key, int value) { driver_.SetKey(key, value); }
    void SetKeyText(std::string_view key, std::string_view text) { driver_.SetKeyText(key, text); }
    void Scene(std::string_view name);
    void Wait(double seconds) { driver_.Wait(seconds); }
    void Real(double seconds) { driver_.Real(seconds); }
    void Frames(int count) { driver_.Frames(count); }
    // Clicks (or touches) and then runs one frame, as the `press` and `touch` steps do.
    void Press(std::string_view ref);
    void Touch(std::string_view ref);
    void Call(std::string_view ref, std::string_view classAndOperation, const Value& argument = {});
    void Put(std::string_view ref, Vec3 position);
    void Enter(std::string_view ref, std::string_view trigger);
    void Leave(std::string_view ref, std::string_view trigger);
    void SetField(std::string_view ref, std::string_view classAndField, const Value& value);
    void SetShared(std::string_view classAndField, const Value& value);
    void Kill(std::string_view ref);
    void Input(std::string_view name, float value) { driver_.Input(name, value); }

    // --- questions ---
    GameObject* Object(std::string_view ref);  // nullptr (and a failure) when it names nothing
    Value GetField(std::string_view ref, std::string_view classAndField);
    Value GetShared(std::string_view classAndField);
    int Key(std::string_view key);
    std::string Keys(std::string_view key);
    bool Active(std::string_view ref);
    bool ActiveSelf(std::string_view ref);
    bool Exists(std::string_view ref);
    std::string Text(std::string_view ref);
    float Fill(std::string_view ref);
    bool Interactable(std::string_view ref);
    Vec3 Pos(std::string_view ref);
    struct TaggedObject {
        std::string path;
        Vec3 position;
    };
    std::vector<TaggedObject> Tagged(std::string_view tag);
    std::vector<std::string> Toasts();
    bool Logged(std::string_view text);
    float TimeScale();
    std::string SceneName();

    // --- scripts ---
    struct ScriptRun {
        int exitCode = 0;
        std::vector<std::string> lines;  // the printed JSON lines
        std::string errors;              // the runner's messages
    };
    // Runs scenario text against this game; steps continue from its current state.
    ScriptRun Run(std::string_view script);

private:
    Value Ask(std::string_view what, std::vector<std::string> arguments);
    void Check(const StepStatus& status, std::string_view step);

    Game game_;
    ScenarioDriver driver_;
};

}  // namespace ms
