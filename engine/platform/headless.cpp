/*
 * Runs the game without a window, from command-line options to an exit code. RunHeadless has
 * ConfigureGame check the options and prepare the Game, then loads the starting scene through a
 * ScenarioDriver. The same driver serves the script and the extra frames and seconds after it, so
 * they share one step length. Results go to `out` as JSON lines, while complaints about options,
 * store and scene go to `err`.
 */
#include "engine/platform/headless.hpp"

#include <cmath>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/content/content.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/bounded_file.hpp"
#include "engine/core/game.hpp"
#include "engine/core/input_limits.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/platform/scenario.hpp"
#include "engine/store/sqlite_store.hpp"

namespace ms {

namespace {

// stdout is for JSON lines; the log goes to stderr.
void SendLogToStderr() {
    // spdlog keeps loggers in a registry for the whole process and throws when a name is
    // registered twice, so a second run in one process must pick up the existing logger.
    auto logger = spdlog::get("mechshift");
    if (!logger) logger = spdlog::stderr_color_mt("mechshift");
    spdlog::set_default_logger(logger);
}

// The line has the frame, time, what, ref and value keys of a script's print line, so one reader
// can handle both. ordered_json keeps them in the order written here.
void PrintSummary(Game& game, std::ostream& out) {
    nlohmann::ordered_json line = {
        {"frame", game.time().frameCount},
        {"time", game.time().time},
        {"what", "summary"},
        {"ref", ""},
        {"value",
         {{"scene", game.sceneName()}, {"frames", game.time().frameCount}, {"objects", game.objectCount()}}},
    };
    // With the default handler, dump throws on text that is not valid UTF-8; `replace` writes a
    // substitute character instead. Indent -1 keeps the object on one line.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

}  // namespace

// Stops at the first wrong option and leaves `error` untouched when all pass. Only the script
// check looks at the disk.
bool CheckOptions(const HeadlessOptions& options, std::string& error) {
    if (!IsPlainContentName(options.scene)) {
        error = "--scene \"" + PrintableText(options.scene) +
                "\": expected a scene name (letters, digits, '_', '-' and '.', not first)";
        return false;
    }
    if (options.dataDir.empty()) {
        error = "--data-dir: expected a folder, got an empty name";
        return false;
    }
    if (options.contentDir.empty()) {
        error = "--content: expected a folder, got an empty name";
        return false;
    }
    // RunHeadless narrows this long to int later and counts on the bound checked here.
    if (options.frames && (*options.frames < 0 || *options.frames > limits::kMaxRunFrames)) {
        error = fmt::format("--frames {}: expected a whole number from 0 to {}", *options.frames, limits::kMaxRunFrames);
        return false;
    }
    const double step = options.stepSeconds;
    // isfinite refuses NaN and infinity. A step above zero is also what makes the division by
    // `step` below valid.
    if (!(std::isfinite(step) && step > 0 && step <= limits::kMaxStepSeconds)) {
        error = fmt::format("--step {}: expected a number of seconds above 0, at most {:g}", step,
                            limits::kMaxStepSeconds);
        return false;
    }
    if (options.seconds) {
        const double seconds = *options.seconds;
        if (!(std::isfinite(seconds) && seconds >= 0 && seconds <= limits::kMaxRunSeconds)) {
            error = fmt::format("--seconds {}: expected a number of seconds from 0 to {:g}", seconds,
                                limits::kMaxRunSeconds);
            return false;
        }
        // Both values can be within their own limits and still ask for too many frames: 100
        // seconds at a step of 0.001 is 100000 frames.
        if (seconds / step > static_cast<double>(limits::kMaxRunFrames)) {
            error = fmt::format("--seconds {} at --step {}: more than {} frames", seconds, step, limits::kMaxRunFrames);
            return false;
        }
    }
    if (options.script) {
        namespace fs = std::filesystem;
        const std::string name = PrintableText(options.script->string());
        std::error_code ec;
        const fs::file_status status = fs::status(*options.script, ec);
        if (!fs::exists(status)) {
            error = "--script " + name + ": no such file";
            return false;
        }
        if (!fs::is_regular_file(status)) {
            error = "--script " + name + ": not a regular file";
            return false;
        }
        // A size that cannot be read is let through here; RunFile applies the same limit when it
        // reads the script and reports a failure then.
        if (const std::uintmax_t size = fs::file_size(*options.script, ec); !ec && size > limits::kMaxScriptBytes) {
            error = "--script " + name + ": larger than " + DescribeBytes(limits::kMaxScriptBytes);
            return false;
        }
    }
    return true;
}

// The order matters: options are checked before anything changes, and the log is redirected before
// content loading can write to it. After a false return the game may be partly set up, so callers
// drop it.
bool ConfigureGame(Game& game, const HeadlessOptions& options, std::ostream& err) {
    if (std::string error; !CheckOptions(options, error)) {
        err << "mechshift: " << error << '\n';
        return false;
    }
    SendLogToStderr();
    InstallContent(game, options.contentDir);
    for (const std::string& assignment : options.settings)
        if (!game.settings().ApplyOverride(assignment, game.log())) {
            err << "mechshift: --set " << PrintableText(assignment) << ": expected key=value\n";
            return false;
        }
    const std::filesystem::path store = options.dataDir / kStoreFileName;
    // The old store has to go before OpenStore opens that path. A failed deletion is only
    // reported, and the run goes on.
    if (std::string error; options.fresh && !DeleteStore(store, error))
        err << "mechshift: could not delete the store: " << error << '\n';
    game.SetStore(OpenStore(options.dataDir / kStoreFileName, game.log()));
    return true;
}

int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    Game game;
    if (!ConfigureGame(game, options, err)) return kScenarioScriptError;
    game.SetRandomSeed(Random::kDefaultSeed);  // a headless run plays alike every time

    ScenarioDriver driver(game, options.stepSeconds);
    StepStatus started = driver.Scene(options.scene);
    if (!started.ok()) {
        err << "mechshift: " << started.message << '\n';
        // A script may load its own scene; a plain run has nothing to show.
        if (!options.script) return kScenarioScriptError;
    }

    int code = kScenarioPassed;
    if (options.script) {
        ScenarioRunner runner(driver, out, err);
        code = runner.RunFile(*options.script);
        // A failed script decides the exit code at once: the extra frames and seconds are skipped.
        if (code != kScenarioPassed) return code;
    }
    // With both options given the two lengths add up: --frames 10 --seconds 2 runs ten frames and
    // then two seconds. An explicit --frames 0 still counts as given, so the default length below
    // does not apply.
    if (options.frames) driver.Frames(static_cast<int>(*options.frames));
    if (options.seconds) driver.Real(*options.seconds);
    if (!options.script && !options.frames && !options.seconds) driver.Real(kDefaultHeadlessSeconds);
    if (!options.script) PrintSummary(game, out);
    return code;
}

}  // namespace ms
