#include "engine/input/touch_controls.hpp"

#include "engine/content/registry.hpp"

namespace ms {

MS_REGISTER_TYPES(RegisterTouchControls) {
    registry.Class<Joystick>("Joystick")
        .Field("horizontalAxis", &Joystick::horizontalAxis)
        .Field("verticalAxis", &Joystick::verticalAxis)
        .Field("radius", &Joystick::radius);
    registry.Class<TouchPad>("TouchPad")
        .Field("horizontalAxis", &TouchPad::horizontalAxis)
        .Field("verticalAxis", &TouchPad::verticalAxis)
        .Field("smoothing", &TouchPad::smoothing)
        .Field("sensitivity", &TouchPad::sensitivity);
    registry.Class<TouchButton>("TouchButton").Field("button", &TouchButton::button).Field("held", &TouchButton::held);
}

}  // namespace ms
