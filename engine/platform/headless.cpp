#include "engine/platform/headless.hpp"

#include <ostream>

#include <nlohmann/json.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/content/content.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/scenario.hpp"
#include "engine/store/sqlite_store.hpp"

namespace ms {

namespace {

// stdout is for JSON lines; the log goes to stderr.
void SendLogToStderr() {
    auto logger = spdlog::get("mechshift");
    if (!logger) logger = spdlog::stderr_color_mt("mechshift");
    spdlog::set_default_logger(logger);
}

void PrintSummary(Game& game, std::ostream& out) {
    nlohmann::ordered_json line = {
        {"frame", game.time().frameCount},
        {"time", game.time().time},
        {"what", "summary"},
        {"ref", ""},
        {"value",
         {{"scene", game.sceneName()}, {"frames", game.time().frameCount}, {"objects", game.objectCount()}}},
    };
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

}  // namespace

bool ConfigureGame(Game& game, const HeadlessOptions& options, std::ostream& err) {
    SendLogToStderr();
    InstallContent(game, options.contentDir);
    for (const std::string& assignment : options.settings)
        if (!game.settings().ApplyOverride(assignment, game.log())) {
            err << "mechshift: --set " << assignment << ": expected key=value\n";
            return false;
        }
    if (std::string error; options.fresh && !DeleteStore(options.dataDir / kStoreFileName, error))
        err << "mechshift: could not delete the store: " << error << '\n';
    game.SetStore(OpenStore(options.dataDir / kStoreFileName, game.log()));
    return true;
}

int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    Game game;
    if (!ConfigureGame(game, options, err)) return kScenarioScriptError;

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
        if (code != kScenarioPassed) return code;
    }
    if (options.frames) driver.Frames(static_cast<int>(*options.frames));
    if (options.seconds) driver.Real(*options.seconds);
    if (!options.script && !options.frames && !options.seconds) driver.Real(kDefaultHeadlessSeconds);
    if (!options.script) PrintSummary(game, out);
    return code;
}

}  // namespace ms
