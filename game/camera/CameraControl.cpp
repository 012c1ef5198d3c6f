#include "game/camera/CameraControl.hpp"

#include "engine/input/input.hpp"

namespace ms {

bool CameraControl::IsPressed(const Input& input) const { return !keyCode.empty() && input.GetKey(keyCode); }

float CameraControl::Value(const Input& input, float dt) const {
    float axis = 0;
    switch (mouseCode) {
        case MouseCodeEnum::ScrollWheel: axis = -input.GetAxis("Mouse ScrollWheel") * stepSize; break;
        case MouseCodeEnum::X: axis = input.GetAxis("Mouse X") * stepSize; break;
        case MouseCodeEnum::Y: axis = input.GetAxis("Mouse Y") * stepSize; break;
        case MouseCodeEnum::None: break;
    }
    const float pointer = axis * 100 * dt;
    if (pointer != 0) return pointer;
    if (IsPressed(input)) return stepSize * dt;
    return 0;
}

}  // namespace ms
