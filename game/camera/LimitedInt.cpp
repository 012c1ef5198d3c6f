#include "game/camera/LimitedInt.hpp"

#include <algorithm>

namespace ms {

std::int32_t LimitedInt::Clamped(std::int64_t value) const {
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(value, min), max));
}

LimitedInt LimitedInt::operator+(std::int32_t amount) const {
    LimitedInt out(*this);
    out.current = Clamped(std::int64_t{current} + amount);
    return out;
}

LimitedInt LimitedInt::operator-(std::int32_t amount) const {
    LimitedInt out(*this);
    out.current = Clamped(std::int64_t{current} - amount);
    return out;
}

}  // namespace ms
