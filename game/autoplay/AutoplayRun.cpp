/*
 * Plays the given levels with one robot and turns the reports into console output and an exit
 * code. The robot number and the game options are checked first, so a bad one ends the run before
 * a level is played. The driver, steering and campaign then work on a single game, and a callback
 * after each mission counts the wins and redraws the bar.
 */
#include "game/autoplay/AutoplayRun.hpp"

#include <ostream>
#include <string>

#include "engine/core/game.hpp"
#include "engine/platform/headless.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "game/autoplay/Campaign.hpp"
#include "game/autoplay/StraightSteering.hpp"

namespace ms {

namespace {

constexpr int kBarWidth = 30;

void DrawBar(std::ostream& err, int done, int total, const MissionReport& last, int won) {
    // Rounds down, so 7 of 40 fills 7 * 30 / 40 = 5 cells. A total of 0 shows a full bar instead
    // of dividing by zero.
    const int filled = total > 0 ? done * kBarWidth / total : kBarWidth;
    // The carriage return redraws over the old bar, and the closing escape erases what a longer
    // previous line left behind.
    err << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '.') << "] " << done << '/' << total
        << "  won " << won << "  level " << last.level << ' ' << (last.won ? "won " : "LOST") << "\x1b[K"
        << std::flush;
}

}  // namespace

int RunAutoplay(const HeadlessOptions& options, const std::vector<int>& levels, int robot, bool progressBar,
                std::ostream& out, std::ostream& err) {
    if (robot < 0 || robot >= Campaign::kRobots) {
        err << "mechshift: --robot " << robot << ": expected a robot from 0 to " << Campaign::kRobots - 1 << '\n';
        return kScenarioScriptError;
    }
    Game game;
    if (!ConfigureGame(game, options, err)) return kScenarioScriptError;
    // The table and the bar are what a campaign shows; the game's own log stays in memory.
    game.log().SetEcho(false);
    ScenarioDriver driver(game, options.stepSeconds);
    StraightSteering steering;
    Campaign campaign(driver, steering);
    int won = 0;
    const int total = static_cast<int>(levels.size());
    const std::vector<MissionReport> reports =
        campaign.Run(levels, robot, out, [&](int done, const MissionReport& report) {
            won += report.won ? 1 : 0;
            if (progressBar) DrawBar(err, done, total, report, won);
        });
    if (progressBar) err << '\n';
    err << CampaignSummary(reports);
    double gameSeconds = 0, wallSeconds = 0;
    for (const MissionReport& report : reports) {
        gameSeconds += report.seconds;
        wallSeconds += report.wallSeconds;
    }
    out << "{\"what\":\"campaign\",\"robot\":" << robot << ",\"missions\":" << total << ",\"won\":" << won
        << ",\"game_seconds\":" << gameSeconds << ",\"wall_seconds\":" << wallSeconds << "}\n";
    // An empty level list compares 0 with 0 and so counts as success.
    return won == total ? 0 : 1;
}

}  // namespace ms
