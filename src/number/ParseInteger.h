#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace plandor {

// Why a text holds no 32-bit integer: it is no whole number at all, or one written rightly
// that does not fit (a decimal beyond the signed range, more than 32 bits of hexadecimal).
enum class IntegerError { NotANumber, OutOfRange };

// A text read as a 32-bit integer: the number, or why there is none.
class [[nodiscard]] IntegerReading {
public:
    constexpr IntegerReading(std::int32_t value) : result_(value) {}
    constexpr IntegerReading(IntegerError error) : result_(error) {}

    constexpr std::optional<std::int32_t> Value() const {
        if (const auto* value = std::get_if<std::int32_t>(&result_))
            return *value;
        return std::nullopt;
    }
    constexpr std::optional<IntegerError> Error() const {
        if (const auto* error = std::get_if<IntegerError>(&result_))
            return *error;
        return std::nullopt;
    }

    bool operator==(const IntegerReading&) const = default;

private:
    std::variant<std::int32_t, IntegerError> result_;
};

// Reads a text as a 32-bit integer: leading spaces, at most one sign, then either a
// hexadecimal number ("$", "x", "X", "0x" or "0X" and a 32-bit pattern taken as signed) or a
// decimal number in the signed 32-bit range, and nothing after it. The window's fields give
// their UTF-16 text, the command line its bytes; anything outside ASCII is never a digit,
// a blank or a sign, so both read the same.
IntegerReading ParseInteger(std::u16string_view text);
IntegerReading ParseInteger(std::string_view bytes);

} // namespace plandor
