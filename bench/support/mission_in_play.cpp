/*
 * Replays the mission script on the driver, dropping the runner's regular output and returning
 * only pass or fail.
 */
#include "mission_in_play.hpp"

#include <iostream>
#include <sstream>

#include "engine/platform/scenario.hpp"

namespace ms {

bool StartMissionInPlay(ScenarioDriver& driver) {
    std::ostringstream out;
    ScenarioRunner runner(driver, out, std::cerr);
    return runner.Run(kMissionInPlay, "mission in play") == kScenarioPassed;
}

}  // namespace ms
