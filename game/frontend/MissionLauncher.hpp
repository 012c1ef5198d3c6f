#pragma once
// The demo's way into the campaign until the level map is there: pick a level
// and a robot, and start the mission scene with them stored as the level map
// and the shop store them.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class MissionLauncher : public Behaviour {
public:
    int level = 1;  // 1..40
    int robot = 0;  // 0..3
    Ref<Text> levelText, robotText;

    void NextLevel() { SetLevel(level % kLevels + 1); }
    void PreviousLevel();
    void NextRobot();
    void Play();

    void Start() override;

private:
    static constexpr int kLevels = 40, kRobots = 4;
    void SetLevel(int value);
    void SetRobot(int value);
    void Show();
};

}  // namespace ms
