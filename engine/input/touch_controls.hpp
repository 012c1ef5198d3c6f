#pragma once
// The on-screen touch controls. They are UI elements (with a RectTransform
// under a Canvas) and feed the named axes and buttons of Input while they are
// active; keyboard, mouse and gamepads feed the same names. The input router
// hands them the pointers that land on them.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

// A thumb stick: a drag from its centre sets two axes in -1..1. The drawn
// knob (a child element) follows the finger up to the rim. A floating stick
// is a touch zone: its drawn base moves to where the thumb lands, and the drag
// counts from there; it goes back to its place when the thumb lifts.
class Joystick : public Behaviour {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 90;  // reference pixels for full deflection
    bool floating = false;
    Ref<GameObject> stick;  // the drawn base that a floating stick moves
    Ref<GameObject> knob;   // the drawn knob, centred in its parent at rest
    float x = 0, y = 0;     // the current deflection

    // The pointer is `dx`, `dy` reference pixels from the centre (y up): the
    // deflection follows, clamped to the unit circle, and the knob with it.
    void Deflect(float dx, float dy);
    // A floating stick's base moves `dx`, `dy` reference pixels (y up) from its place.
    void Hold(float dx, float dy);
    void Release();
    void OnDisable() override { Release(); }

private:
    Vec3 stickRest_;
    bool held_ = false;
};

// A pad that turns drags into look axes, smoothed over frames: each frame the
// axis moves `smoothing` of the way toward the drag's speed (1: no smoothing).
class TouchPad : public Behaviour {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    float smoothing = 0.5f;
    float sensitivity = 0.1f;  // axis units per reference pixel of drag per frame
    float x = 0, y = 0;        // the current axis values

    // Adds a drag of `dx`, `dy` reference pixels (y up) to this frame's.
    void Drag(float dx, float dy);
    // Once a frame: the axes move toward this frame's drag speed; the drag starts over.
    void Step();
    void OnDisable() override;

private:
    float dragX_ = 0, dragY_ = 0;
};

// A held on-screen button that holds a named button or key while pressed.
class TouchButton : public Behaviour {
public:
    std::string button = "Fire1";
    bool held = false;
    void OnDisable() override { held = false; }
};

}  // namespace ms
