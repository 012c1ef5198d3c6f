#include "game/camera/LimitedFloat.hpp"

#include <algorithm>

namespace ms {

// Written so that min above max gives max rather than undefined behaviour.
float LimitedFloat::Clamped(float value) const { return std::min(std::max(value, min), max); }

void LimitedFloat::SetCurrent(float value) { current = Clamped(value); }

void LimitedFloat::SetMax(float value) {
    max = std::min(std::max(value, min), std::numeric_limits<float>::max());
}

LimitedFloat LimitedFloat::operator+(float amount) const {
    LimitedFloat out(*this);
    out.SetCurrent(current + amount);
    return out;
}

LimitedFloat LimitedFloat::operator-(float amount) const {
    LimitedFloat out(*this);
    out.SetCurrent(current - amount);
    return out;
}

}  // namespace ms
