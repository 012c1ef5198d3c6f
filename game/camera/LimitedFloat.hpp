#pragma once
// A float kept within limits. Built from a start value alone it may take any
// finite value; built with limits, the start value is taken as given (not
// clamped). Setting the current value or adding to it clamps.
#include <limits>

namespace ms {

class LimitedFloat {
public:
    float min = std::numeric_limits<float>::lowest();
    float max = std::numeric_limits<float>::max();
    float current = 0;

    LimitedFloat() = default;
    explicit LimitedFloat(float start) : current(start) {}
    LimitedFloat(float start, float low, float high) : min(low), max(high), current(start) {}

    float Current() const { return current; }
    void SetCurrent(float value);
    float Max() const { return max; }
    // Clamped to [min, highest float].
    void SetMax(float value);
    float Min() const { return min; }
    // Stored as given; max and current stay.
    void SetMin(float value) { min = value; }

    LimitedFloat operator+(float amount) const;
    LimitedFloat operator-(float amount) const;

private:
    float Clamped(float value) const;
};

}  // namespace ms
