#pragma once
// The on-screen touch controls. They are UI elements (with a RectTransform
// under a Canvas) and feed the named axes and buttons of Input while they are
// active; keyboard, mouse and gamepads feed the same names.
#include <string>

#include "engine/core/component.hpp"

namespace ms {

// A thumb stick: a drag from its centre sets two axes in -1..1.
class Joystick : public Behaviour {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 90;  // reference pixels for full deflection
    float x = 0, y = 0; // the current deflection
};

// A pad that turns drags into look axes, smoothed over frames: each frame the
// axis moves `smoothing` of the way toward the drag's speed (1: no smoothing).
class TouchPad : public Behaviour {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    float smoothing = 0.5f;
    float sensitivity = 0.1f;  // axis units per reference pixel of drag per frame
};

// A held on-screen button that holds a named button or key while pressed.
class TouchButton : public Behaviour {
public:
    std::string button = "Fire1";
    bool held = false;
};

}  // namespace ms
