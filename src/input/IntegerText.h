#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plandor {

// Reads a field's text as a 32-bit integer: leading spaces, at most one sign, then either
// a hexadecimal number ("$", "x", "X", "0x" or "0X" and a 32-bit pattern taken as signed)
// or a decimal number in the signed 32-bit range, and nothing after it.
std::optional<std::int32_t> ParseInteger(std::u16string_view text);

// The bounds rule: no bounds at all when min equals max, otherwise clamp (min tested first).
std::int32_t ApplyBounds(std::int32_t value, std::int32_t min, std::int32_t max);

// Whether the bounds rule would change value: a field leaving with such a value rewrites it.
bool IsOutOfBounds(std::int32_t value, std::int32_t min, std::int32_t max);

// value + increment (or - increment when down), wrapping in 32-bit two's complement.
std::int32_t Step(std::int32_t value, std::int32_t increment, bool up);

} // namespace plandor
