#pragma once
// One input binding of the follow camera: a pointer axis or a held key that
// changes one of the camera's values (height, distance, pan) each frame.
#include <string>

namespace ms {

class Input;

class CameraControl {
public:
    enum class TargetEnum { Height = 0, Distance = 1, PanX = 2, PanY = 3, Pivot = 4 };
    enum class MouseCodeEnum { None = 0, ScrollWheel = 1, X = 2, Y = 3 };

    TargetEnum target = TargetEnum::Distance;
    float stepSize = 1;
    MouseCodeEnum mouseCode = MouseCodeEnum::None;
    std::string keyCode;  // a key name of the input layer ("LeftArrow"); empty for none

    CameraControl() = default;
    CameraControl(TargetEnum target_, std::string key, float step)
        : target(target_), stepSize(step), keyCode(std::move(key)) {}
    CameraControl(TargetEnum target_, MouseCodeEnum axis, float step)
        : target(target_), stepSize(step), mouseCode(axis) {}
    CameraControl(TargetEnum target_, std::string key, MouseCodeEnum axis, float step)
        : target(target_), stepSize(step), mouseCode(axis), keyCode(std::move(key)) {}

    bool IsPressed(const Input& input) const;
    // This frame's change: the pointer axis (scaled by 100 and dt) when it moved, else stepSize x dt while the key is held.
    float Value(const Input& input, float dt) const;
};

}  // namespace ms
