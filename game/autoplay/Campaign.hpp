#pragma once
// The autoplay campaign: levels played one after another with one robot, as
// a player would pick them (the level and the robot stored as the level map
// and the shop store them, then the mission scene), each played by an
// AutoPilot to its end and reported.
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "game/autoplay/AutoPilot.hpp"
#include "game/autoplay/MissionReport.hpp"

namespace ms {

class Game;
class ScenarioDriver;
class Steering;

class Campaign {
public:
    static constexpr int kLevels = 40;
    static constexpr int kRobots = 4;

    Campaign(ScenarioDriver& driver, Steering& steering, AutoPilot::Limits limits = {});

    // Asked between frames: false stops the mission being played (reported as
    // given up with `why`) and the missions after it (a window closed).
    void SetKeepGoing(std::function<bool()> keepGoing, std::string why);
    // Heard after every frame of a mission, counted from 0 at the mission's start (a trace of it, say).
    using FrameWatch = std::function<void(Game& game, int frame)>;
    void SetFrameWatch(FrameWatch watch) { frameWatch_ = std::move(watch); }

    MissionReport Play(int level, int robot);
    // Plays every level with the robot; each mission's JSON line goes to `out`
    // as it ends, and `progress` hears of it (missions done so far, then the report).
    using Progress = std::function<void(int done, const MissionReport& report)>;
    std::vector<MissionReport> Run(const std::vector<int>& levels, int robot, std::ostream& out,
                                   const Progress& progress = {});

private:
    void DismissAds();

    ScenarioDriver& driver_;
    Steering& steering_;
    AutoPilot::Limits limits_;
    std::function<bool()> keepGoing_;
    std::string stopReason_;
    FrameWatch frameWatch_;
};

}  // namespace ms
