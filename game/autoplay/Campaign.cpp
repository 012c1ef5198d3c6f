/*
 * Plays missions one after another on the driver's game, each with a fresh pilot, and collects a
 * report for each. A level that fails to load or begin still yields a report, and the run moves on
 * to the next; only the keep-going callback cuts it short.
 */
#include "game/autoplay/Campaign.hpp"

#include <chrono>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/game.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "kit/ads/ad_overlay.hpp"

namespace ms {

Campaign::Campaign(ScenarioDriver& driver, Steering& steering, AutoPilot::Limits limits)
    : driver_(driver), steering_(steering), limits_(limits) {}

void Campaign::SetKeepGoing(std::function<bool()> keepGoing, std::string why) {
    keepGoing_ = std::move(keepGoing);
    stopReason_ = std::move(why);
}

namespace {

// Real seconds an ad may stay on screen before the campaign goes on regardless.
constexpr double kAdWaitSeconds = 60;

}  // namespace

void Campaign::DismissAds() {
    // The victory panel's ad stays over the next scene: a player closes it
    // (or waits for it to go) before picking the next level.
    Game& game = driver_.game();
    // One deadline covers all the ads found below, however many follow each other.
    const double until = game.time().unscaledTime + kAdWaitSeconds;
    // The overlay is looked up again on every pass, because the frame run at the end of the loop
    // may have removed it.
    while (AdOverlay* ad = game.FindObjectOfType<AdOverlay>()) {
        if (game.time().unscaledTime > until) break;
        if (GameObject* close = ad->closeButton.get(); close && close->activeInHierarchy())
            if (Button* button = close->GetComponent<Button>()) button->Press();
        driver_.Frames(1);
    }
}

MissionReport Campaign::Play(int level, int robot) {
    Game& game = driver_.game();
    const auto wallStart = std::chrono::steady_clock::now();
    DismissAds();
    // Both values have to be in the store before the scene loads, so that its start can read them.
    game.store().SetInt("CurrentLevel", level);
    game.store().SetInt("CurrentItemInPlay", robot);
    AutoPilot pilot(game, steering_, limits_);
    std::string error;
    if (const StepStatus loaded = driver_.Scene("Main_Scene"); !loaded.ok()) {
        error = loaded.message;
    } else if (pilot.Begin(level, robot, error)) {
        for (int frame = 0; pilot.outcome() == AutoPilot::Outcome::Playing; ++frame) {
            // Asked before the inputs are set, so a stop runs no further frame; Stop() also puts
            // the reason into the report taken below.
            if (keepGoing_ && !keepGoing_()) {
                pilot.Stop(stopReason_);
                break;
            }
            pilot.Tick();
            driver_.Frames(1);
            pilot.Observe();
            if (frameWatch_) frameWatch_(game, frame);
        }
    }
    MissionReport report = pilot.report();
    // Set when the scene did not load or the pilot could not begin; the level and robot are filled
    // in so the report can still be matched to its mission.
    if (!error.empty()) {
        report.level = level;
        report.robot = robot;
        report.reason = error;
    }
    // Includes closing ads and loading the scene, since the clock started before both.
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
        // Asked after the report is written, so a mission stopped midway still gets its line and
        // its progress call.
        if (keepGoing_ && !keepGoing_()) break;
    }
    return reports;
}

}  // namespace ms
