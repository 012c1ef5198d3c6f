#pragma once
// Scenario scripts: one step per line, run against a game by a ScenarioDriver.
// docs/scenarios.md is the manual of the format; in short:
//
//   # a comment line
//   set Score 100
//   scene Demo
//   press PlayButton
//   expect text Counter == 1
//   print pos #Player
//
// Each `print` writes one JSON line to `out`:
//   {"frame":F,"time":T,"what":"text","ref":"Counter","value":"1"}
// A run stops at the first failing step with a message on `err` that names the
// line; its exit code is kScenarioExpectFailed (1) for an expectation that did
// not hold and kScenarioScriptError (2) for a step that could not run.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/scenario_driver.hpp"

namespace ms {

struct ScenarioStep {
    int line = 0;
    std::string source;               // the line as written
    std::string name;                 // "wait", "expect", ...
    std::vector<std::string> words;   // its words; print/expect: the WHAT, then its words
    std::string text;                 // a text argument (to the end of the line, or before `==`)
    bool hasText = false;
    std::string expected;             // expect: the rest of the line after "== "
};

struct ScenarioScript {
    std::string label;  // the file name in messages
    std::vector<ScenarioStep> steps;
};

// Checks every line's step and words; on a bad line returns false with
// `error` naming the line ("demo.scn:3: ...").
bool ParseScenario(std::string_view source, std::string_view label, ScenarioScript& out, std::string& error);

class ScenarioRunner {
public:
    ScenarioRunner(ScenarioDriver& driver, std::ostream& out, std::ostream& err);

    // Parses and runs a script; returns its exit code.
    int Run(std::string_view source, std::string_view label = "script");
    int RunFile(const std::filesystem::path& file);
    int Run(const ScenarioScript& script);

private:
    StepStatus Execute(const ScenarioStep& step);
    StepStatus Print(const ScenarioStep& step);
    StepStatus Expect(const ScenarioStep& step);

    ScenarioDriver& driver_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace ms
