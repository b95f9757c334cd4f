#pragma once

#include <cstdint>

// A field's value once read: bounds and steps. Reading its text is number/ParseInteger.h's rule.
namespace plandor {

// The bounds rule: no bounds at all when min equals max, otherwise clamp (min tested first).
std::int32_t ApplyBounds(std::int32_t value, std::int32_t min, std::int32_t max);

// Whether the bounds rule would change value: a field leaving with such a value rewrites it.
bool IsOutOfBounds(std::int32_t value, std::int32_t min, std::int32_t max);

// value + increment (or - increment when down), wrapping in 32-bit two's complement.
std::int32_t Step(std::int32_t value, std::int32_t increment, bool up);

} // namespace plandor
