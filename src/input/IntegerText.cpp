#include "input/IntegerText.h"

namespace plandor {

std::int32_t ApplyBounds(std::int32_t value, std::int32_t min, std::int32_t max) {
    if (min == max)
        return value;
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

bool IsOutOfBounds(std::int32_t value, std::int32_t min, std::int32_t max) {
    return ApplyBounds(value, min, max) != value;
}

std::int32_t Step(std::int32_t value, std::int32_t increment, bool up) {
    const auto v = static_cast<std::uint32_t>(value);
    const auto inc = static_cast<std::uint32_t>(increment);
    return static_cast<std::int32_t>(up ? v + inc : v - inc);
}

} // namespace plandor
