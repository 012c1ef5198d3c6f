// Scenario scripts: the parser, then the runner against a tiny scene of the
// engine's classes and the game's demo counter. A script that does not parse
// names its line; one that parses runs to an exit code of 0, 1 or 2, with a
// message for 1 and 2. Time steps are shortened and scripts cut at kMaxSteps
// so that every input runs in a few milliseconds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/platform/scenario.hpp"
#include "engine/platform/scenario_values.hpp"
#include "engine/testing/temp_dir.hpp"
#include "fuzz/fuzz_game.hpp"
#include "game/game_types.hpp"

namespace {

constexpr std::size_t kMaxSteps = 64;
constexpr double kMaxSeconds = 0.05;
constexpr int kMaxFrames = 3;

// A counter shown by a text and a button that adds to it, a bar, a typing
// field, a trigger and a falling ball.
constexpr const char* kTinyScene = R"({"objects": [
  {"name": "Game", "components": [{"class": "DemoCounter", "fields": {"count": 0, "label": "/Canvas/Counter"}}]},
  {"name": "Main Camera", "position": [0, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
    {"name": "Counter", "components": [{"class": "RectTransform"}, {"class": "Text", "fields": {"text": "0"}}]},
    {"name": "Bar", "components": [{"class": "RectTransform"}, {"class": "Image", "fields": {"fillAmount": 0.5}}]},
    {"name": "Name", "components": [{"class": "RectTransform"}, {"class": "InputField", "fields": {"characterLimit": 8}}]},
    {"name": "PlayButton", "components": [{"class": "RectTransform"}, {"class": "Image"},
      {"class": "Button", "fields": {"onClick": [{"target": "/Game", "call": "DemoCounter.Add", "arg": 1}]}}],
     "children": [{"name": "Label", "components": [{"class": "RectTransform"}, {"class": "Text", "fields": {"text": "Play"}}]}]}]},
  {"name": "Zone", "tag": "Finish", "position": [0, 0, 5], "components": [{"class": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}}]},
  {"name": "Ball", "tag": "Player", "position": [0, 3, 0], "components": [{"class": "SphereCollider", "fields": {"radius": 0.5}}, {"class": "Rigidbody"}]}
]})";

const ms::TempDir& Content() {
    static const ms::TempDir folder;
    return folder;
}

std::size_t LineCount(std::string_view text) { return std::count(text.begin(), text.end(), '\n') + 1; }

// Shortens every step that advances time.
void Shorten(ms::ScenarioStep& step) {
    if (step.words.empty()) return;
    if (step.name == "wait" || step.name == "real") {
        double seconds = 0;
        if (ms::ParseNumber(step.words[0], seconds) && seconds > kMaxSeconds) step.words[0] = "0.05";
    } else if (step.name == "frames") {
        int count = 0;
        if (ms::ParseInt(step.words[0], count) && count > kMaxFrames) step.words[0] = "3";
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ms::RegisterGameTypes(ms::Registry::Instance());
    Content().Write("settings.json", "{}");
    Content().Write("scenes/Tiny.json", kTinyScene);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source = ms::fuzz::AsText(data, size);
    ms::ScenarioScript script;
    std::string error;
    if (!ms::ParseScenario(source, "fuzz.scn", script, error)) {
        if (error.rfind("fuzz.scn:", 0) != 0) ms::fuzz::Broken("a parse error does not name the line", error);
        return 0;
    }
    int previous = 0;
    for (const ms::ScenarioStep& step : script.steps) {
        if (step.line <= previous || static_cast<std::size_t>(step.line) > LineCount(source))
            ms::fuzz::Broken("a step names a line out of order or past the end", step.source);
        previous = step.line;
    }

    if (script.steps.size() > kMaxSteps) script.steps.resize(kMaxSteps);
    for (ms::ScenarioStep& step : script.steps) Shorten(step);

    const std::filesystem::path& dir = Content().path();
    auto game = ms::fuzz::QuietGame(&dir);
    ms::ScenarioDriver driver(*game);
    const ms::StepStatus started = driver.Scene("Tiny");
    if (!started.ok()) ms::fuzz::Broken("the tiny scene does not load", started.message);
    std::ostringstream out, err;
    ms::ScenarioRunner runner(driver, out, err);
    const int code = runner.Run(script);
    if (code != ms::kScenarioPassed && code != ms::kScenarioExpectFailed && code != ms::kScenarioScriptError)
        ms::fuzz::Broken("a scenario ended with an unknown exit code", std::to_string(code));
    if (code != ms::kScenarioPassed && err.str().empty()) ms::fuzz::Broken("a failed scenario said nothing");
    return 0;
}
