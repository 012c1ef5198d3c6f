#pragma once
// The mission briefing: the selected level's text is typed into the briefing
// panel one character per `letterPause` with a tick; when it is complete the
// continue button appears, and for weaker robots on later levels the robot
// recommendation too. The mini-map is hidden 2.5 s after the start.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class AudioSource;
class Text;

class MissonStatements : public Behaviour {
public:
    int currentLevel = 0;
    std::vector<std::string> missionStatements;  // entry n - 1 is level n's briefing
    float letterPause = 0.1f;
    Ref<Text> textcomp;  // the first text element of the panel, found at start
    Ref<GameObject> recommendText, continueBtn, REC;
    Ref<AudioSource> tik;
    Ref<GameObject> minmapCircle;

    static constexpr double kHideMapAfter = 2.5;

    void Start() override;
    Routine TypeText();
    Routine mapdelay();
    void btn();

    // Whether the robot in play is advised to give way to a stronger one on this level.
    static bool ShowsRecommendation(int robot, int level);
};

}  // namespace ms
