#pragma once
// A 32-bit integer kept within limits, in the manner of LimitedFloat. Sums
// that leave the 32-bit range clamp instead of wrapping.
#include <cstdint>
#include <limits>

namespace ms {

class LimitedInt {
public:
    std::int32_t min = std::numeric_limits<std::int32_t>::lowest();
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
    std::int32_t current = 0;

    LimitedInt() = default;
    explicit LimitedInt(std::int32_t start) : current(start) {}
    LimitedInt(std::int32_t start, std::int32_t low, std::int32_t high) : min(low), max(high), current(start) {}

    std::int32_t Current() const { return current; }
    void SetCurrent(std::int32_t value) { current = Clamped(value); }
    std::int32_t Max() const { return max; }
    // Clamped to [min, highest 32-bit value].
    void SetMax(std::int32_t value) { max = value < min ? min : value; }
    std::int32_t Min() const { return min; }
    void SetMin(std::int32_t value) { min = value; }

    LimitedInt operator+(std::int32_t amount) const;
    LimitedInt operator-(std::int32_t amount) const;

private:
    std::int32_t Clamped(std::int64_t value) const;
};

}  // namespace ms
