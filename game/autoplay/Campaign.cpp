#include "game/autoplay/Campaign.hpp"

#include <chrono>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/game.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/store/store.hpp"

namespace ms {

Campaign::Campaign(ScenarioDriver& driver, Steering& steering, AutoPilot::Limits limits)
    : driver_(driver), steering_(steering), limits_(limits) {}

void Campaign::SetKeepGoing(std::function<bool()> keepGoing, std::string why) {
    keepGoing_ = std::move(keepGoing);
    stopReason_ = std::move(why);
}

MissionReport Campaign::Play(int level, int robot) {
    Game& game = driver_.game();
    const auto wallStart = std::chrono::steady_clock::now();
    game.store().SetInt("CurrentLevel", level);
    game.store().SetInt("CurrentItemInPlay", robot);
    AutoPilot pilot(game, steering_, aim_, limits_);
    std::string error;
    if (const StepStatus loaded = driver_.Scene("Main_Scene"); !loaded.ok()) {
        error = loaded.message;
    } else if (pilot.Begin(level, robot, error)) {
        while (pilot.outcome() == AutoPilot::Outcome::Playing) {
            if (keepGoing_ && !keepGoing_()) {
                pilot.Stop(stopReason_);
                break;
            }
            pilot.Tick();
            driver_.Frames(1);
            pilot.Observe();
        }
    }
    MissionReport report = pilot.report();
    if (!error.empty()) {
        report.level = level;
        report.robot = robot;
        report.reason = error;
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

std::vector<MissionReport> Campaign::Run(const std::vector<int>& levels, int robot, std::ostream& out,
                                         const Progress& progress) {
    std::vector<MissionReport> reports;
    for (const int level : levels) {
        reports.push_back(Play(level, robot));
        out << reports.back().ToJson() << '\n' << std::flush;
        if (progress) progress(static_cast<int>(reports.size()), reports.back());
        if (keepGoing_ && !keepGoing_()) break;
    }
    return reports;
}

}  // namespace ms
