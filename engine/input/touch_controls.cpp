/*
 * Turns drags on the on-screen controls into axis values and moves the drawn parts of a joystick
 * along. Deflect, Hold and Release act at once on pointer events, while a pad gathers its drags
 * until Step uses them up once per frame.
 */
#include "engine/input/touch_controls.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/ui/canvas.hpp"

namespace ms {

namespace {
// Below this the smoothed pad value is let go to exactly zero, so the axis is released.
constexpr float kPadRest = 1e-4f;

RectTransform* RectOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

void Joystick::Deflect(float dx, float dy) {
    // A radius of zero or less would break the division below, so the stick is centred instead.
    if (radius <= 0) {
        Release();
        return;
    }
    x = dx / radius;
    y = dy / radius;
    const float length = std::sqrt(x * x + y * y);
    // With radius 90, a drag of (120, 90) has length 1.67 and becomes (0.8, 0.6), which puts the
    // knob at (72, 54) on the rim.
    if (length > 1) {
        x /= length;
        y /= length;
    }
    if (RectTransform* k = RectOf(knob)) k->offset = {x * radius, y * radius, 0};
}

void Joystick::Hold(float dx, float dy) {
    RectTransform* base = RectOf(stick);
    if (!base) return;
    // Saved on the first Hold only, so a second one does not mistake the moved position for the
    // place to return to.
    if (!held_) stickRest_ = base->offset;
    held_ = true;
    base->offset = {stickRest_.x + dx, stickRest_.y + dy, stickRest_.z};
}

void Joystick::Release() {
    x = y = 0;
    if (RectTransform* k = RectOf(knob)) k->offset = {};
    if (RectTransform* base = RectOf(stick); base && held_) base->offset = stickRest_;
    held_ = false;
}

void TouchPad::Drag(float dx, float dy) {
    dragX_ += dx;
    dragY_ += dy;
}

void TouchPad::Step() {
    const float k = std::clamp(smoothing, 0.0f, 1.0f);
    // With smoothing 0.5 and sensitivity 0.1, a drag of 10 aims at 1: x goes from 0 to 0.5, then
    // to 0.25 in a frame without a drag.
    x += k * (dragX_ * sensitivity - x);
    y += k * (dragY_ * sensitivity - y);
    if (std::abs(x) < kPadRest) x = 0;
    if (std::abs(y) < kPadRest) y = 0;
    dragX_ = dragY_ = 0;
}

void TouchPad::OnDisable() { x = y = dragX_ = dragY_ = 0; }

void RegisterTouchControls(Registry& registry) {
    registry.Class<Joystick>("Joystick")
        .Field("horizontalAxis", &Joystick::horizontalAxis)
        .Field("verticalAxis", &Joystick::verticalAxis)
        .Field("radius", &Joystick::radius)
        .Field("floating", &Joystick::floating)
        .Field("stick", &Joystick::stick)
        .Field("knob", &Joystick::knob)
        .Field("x", &Joystick::x)
        .Field("y", &Joystick::y);
    registry.Class<TouchPad>("TouchPad")
        .Field("horizontalAxis", &TouchPad::horizontalAxis)
        .Field("verticalAxis", &TouchPad::verticalAxis)
        .Field("smoothing", &TouchPad::smoothing)
        .Field("sensitivity", &TouchPad::sensitivity);
    registry.Class<TouchButton>("TouchButton").Field("button", &TouchButton::button).Field("held", &TouchButton::held);
}

}  // namespace ms
