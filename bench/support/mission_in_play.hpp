#pragma once
// Level 1 of the mission scene in play, as a player reaches it: the level is
// chosen, the cutscene skipped and the briefing closed. Benchmarks and the
// memory run start from here.
#include <string_view>

namespace ms {

class ScenarioDriver;

inline constexpr std::string_view kMissionInPlay = R"(set CurrentLevel 1
set CurrentItemInPlay 0
scene Main_Scene
wait 4.1
press @GameHandler.SkipBtn
call @GameHandler GameHandler.Continue
wait 1
expect active @GameHandler.Robot_Camera == true
)";

// Runs the steps above; false (with the runner's message on stderr) if they fail.
bool StartMissionInPlay(ScenarioDriver& driver);

}  // namespace ms
