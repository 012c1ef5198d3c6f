#pragma once
// The car level's script: the level begins with the switch to the car, and
// once the briefing is closed the robot's controls stay hidden. Its
// class-level flag: the briefing has been closed (raised by the mission
// controller's Continue).
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Transformation;

struct CarLevelShared {
    bool Robotcanvas = false;
};

class CarLevel : public Behaviour {
public:
    Ref<GameObject> btn1;             // hidden at start
    Ref<Transformation> transformation;
    Ref<GameObject> RoboCavas;        // the robot's control canvas

    // At its first frame, after the form controller has set up the robot form.
    void Start() override;
    void LateUpdate() override;
};

}  // namespace ms
