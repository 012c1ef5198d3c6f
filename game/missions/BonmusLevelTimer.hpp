#pragma once
// The bonus level's countdown: surviving until it runs out wins the level,
// once. The time left is shown as minutes and seconds ("01:00").
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class GameHandler;
class Text;

class BonmusLevelTimer : public Behaviour {
public:
    float timevalue = 60;  // seconds left
    Ref<Text> timertext;
    Ref<GameHandler> gamehandler;

    void Update() override;

    // "MM:SS" of the whole seconds left (never below 00:00).
    static std::string Shown(float secondsLeft);

private:
    bool completed_ = false;
};

}  // namespace ms
