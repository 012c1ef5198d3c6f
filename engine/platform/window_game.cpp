/*
 * Sets a game up before its first frame and reports on it after its last. PrepareGame configures
 * the game and then asks a scenario driver for the first scene, stopping at whichever step fails
 * first; PrintPlaySummary reads the game's clock and object count.
 */
#include "engine/platform/window_game.hpp"

#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/game.hpp"
#include "engine/platform/scenario_driver.hpp"

namespace ms {

bool PrepareGame(Game& game, const HeadlessOptions& options, std::ostream& err) {
    if (!ConfigureGame(game, options, err)) return false;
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
    // An indent of -1 keeps the JSON on one line, and the replace handler puts U+FFFD for invalid
    // UTF-8 where dump would otherwise throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

}  // namespace ms
