#include "engine/platform/window_game.hpp"

#include <ostream>

#include <nlohmann/json.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/content/content.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/store/sqlite_store.hpp"

namespace ms {

bool PrepareGame(Game& game, const HeadlessOptions& options, std::ostream& err) {
    auto logger = spdlog::get("mechshift");
    if (!logger) logger = spdlog::stderr_color_mt("mechshift");
    spdlog::set_default_logger(logger);

    InstallContent(game, options.contentDir);
    for (const std::string& assignment : options.settings)
        if (!game.settings().ApplyOverride(assignment, game.log())) {
            err << "mechshift: --set " << assignment << ": expected key=value\n";
            return false;
        }
    if (std::string error; options.fresh && !DeleteStore(options.dataDir / kStoreFileName, error))
        err << "mechshift: could not delete the store: " << error << '\n';
    game.SetStore(OpenStore(options.dataDir / kStoreFileName, game.log()));

    ScenarioDriver driver(game, options.stepSeconds);
    if (StepStatus started = driver.Scene(options.scene); !started.ok()) {
        err << "mechshift: " << started.message << '\n';
        return false;
    }
    return true;
}

void PrintPlaySummary(const Game& game, const PlayOptions& options, std::ostream& out) {
    nlohmann::ordered_json value = {
        {"scene", game.sceneName()},
        {"frames", game.time().frameCount},
        {"objects", game.objectCount()},
    };
    if (options.screenshot) value["screenshot"] = options.screenshot->string();
    nlohmann::ordered_json line = {{"frame", game.time().frameCount}, {"time", game.time().time},
                                   {"what", "summary"},              {"ref", ""},
                                   {"value", value}};
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

}  // namespace ms
