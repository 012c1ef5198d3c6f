/*
 * Keeps a level and a robot choice that the buttons cycle; their changes pass through SetLevel or
 * SetRobot, which clamp the value and refresh the labels. Start reads the stored choice and Play
 * writes it back.
 */
#include "game/frontend/MissionLauncher.hpp"

#include <algorithm>
#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "game/state/GameData.hpp"

namespace ms {

void MissionLauncher::Start() {
    SetLevel(store().GetInt("CurrentLevel", level));
    SetRobot(store().GetInt("CurrentItemInPlay", robot));
}

// In 64 bits: a level or robot set from outside may be anywhere in int.
void MissionLauncher::PreviousLevel() { SetLevel(Saturate((std::int64_t{level} + kLevels - 2) % kLevels + 1)); }
// From robot 3, (3 + 1) % 4 wraps to 0.
void MissionLauncher::NextRobot() { SetRobot(Saturate((std::int64_t{robot} + 1) % kRobots)); }

// The clamp also catches a stored level out of range and the negative remainder that PreviousLevel
// can yield from a negative level.
void MissionLauncher::SetLevel(int value) {
    level = std::clamp(value, 1, kLevels);
    Show();
}

void MissionLauncher::SetRobot(int value) {
    robot = std::clamp(value, 0, kRobots - 1);
    Show();
}

void MissionLauncher::Show() {
    if (levelText) levelText->text = "Level " + std::to_string(level);
    // Robots count from 0 but are shown from 1; widening first keeps INT_MAX + 1 from overflowing.
    if (robotText) robotText->text = "Robot " + std::to_string(Saturate(std::int64_t{robot} + 1));
}

void MissionLauncher::Play() {
    store().SetInt("CurrentLevel", level);
    store().SetInt("CurrentItemInPlay", robot);
    game().LoadScene("Main_Scene");
}

void RegisterMissionLauncher(Registry& registry) {
    registry.Class<MissionLauncher>("MissionLauncher")
        .Field("level", &MissionLauncher::level)
        .Field("robot", &MissionLauncher::robot)
        .Field("levelText", &MissionLauncher::levelText)
        .Field("robotText", &MissionLauncher::robotText)
        .Op("NextLevel", &MissionLauncher::NextLevel)
        .Op("PreviousLevel", &MissionLauncher::PreviousLevel)
        .Op("NextRobot", &MissionLauncher::NextRobot)
        .Op("Play", &MissionLauncher::Play);
}

}  // namespace ms
