#pragma once
// The headless run of the game: no window, a fixed real step per frame, the
// progress store in a data folder, and optionally a scenario script.
//
// stdout carries JSON lines only (the script's prints, or one summary line
// when there is no script); the log goes to stderr.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/scenario_driver.hpp"

namespace ms {

class Game;

struct HeadlessOptions {
    std::string scene = "MainMenu";        // started before the script's first step
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    bool fresh = false;                    // delete the store in dataDir first
    std::vector<std::string> settings;     // "key=value" overrides
    std::optional<long> frames;            // extra frames, after the script if there is one
    std::optional<double> seconds;         // extra real seconds, after the script if there is one
    double stepSeconds = ScenarioDriver::kDefaultStepSeconds;
    std::optional<std::filesystem::path> script;
};

// How long a run without script, --frames or --seconds lasts.
inline constexpr double kDefaultHeadlessSeconds = 3.0;

// Checks what came from the command line before anything runs: a plain scene
// name, non-empty folders, --frames, --seconds and --step finite and within
// the run limits, a script that is a regular file within the script size
// limit. False with `error` saying which option is wrong and why.
bool CheckOptions(const HeadlessOptions& options, std::string& error);

// Sets a game up as every run of the executable does: the log on stderr, the
// content folder and settings with their overrides, the progress store (emptied
// first with `fresh`: only the store's files, never a folder of that name).
// False, with a message on `err`, for options CheckOptions refuses or a
// malformed override.
bool ConfigureGame(Game& game, const HeadlessOptions& options, std::ostream& err);

// Runs the game; returns the process exit code (the script's, when there is one).
int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

}  // namespace ms
