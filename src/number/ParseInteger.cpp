#include "number/ParseInteger.h"

#include <algorithm>

namespace plandor {

namespace {

// Code units are compared with ASCII characters only: a byte above 0x7F (a negative char) or
// a UTF-16 unit outside ASCII equals none of them, so it is never a digit, blank or sign.
template <class Char> int DigitValue(Char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at the start of rest, 0 if there is none.
template <class Char> std::size_t HexPrefixLength(std::basic_string_view<Char> rest) {
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return 2;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        return 1;
    return 0;
}

// The value of digits in base, held at limit + 1 once beyond it so that any number of digits
// can be read to the end; none when there are no digits or a character is no digit.
template <class Char>
std::optional<std::uint64_t> Magnitude(std::basic_string_view<Char> digits, int base,
                                       std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const Char c : digits) {
        const int digit = DigitValue(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = std::min(magnitude * static_cast<std::uint64_t>(base) +
                                 static_cast<std::uint64_t>(digit),
                             limit + 1);
    }
    return magnitude;
}

template <class Char> IntegerReading Parse(std::basic_string_view<Char> rest) {
    while (rest.starts_with(Char(' ')))
        rest.remove_prefix(1);
    bool negative = false;
    if (rest.starts_with(Char('+')) || rest.starts_with(Char('-'))) {
        negative = rest.front() == Char('-');
        rest.remove_prefix(1);
    }
    if (const std::size_t prefix = HexPrefixLength(rest)) {
        constexpr std::uint64_t allBits = 0xFFFFFFFFu;
        const auto pattern = Magnitude(rest.substr(prefix), 16, allBits);
        if (!pattern)
            return IntegerError::NotANumber;
        if (*pattern > allBits)
            return IntegerError::OutOfRange;
        // Negation in unsigned arithmetic: "-$80000000" wraps to itself instead of overflowing.
        const auto bits = static_cast<std::uint32_t>(*pattern);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    // The signed range reaches one further below zero than above it.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = Magnitude(rest, 10, limit);
    if (!magnitude)
        return IntegerError::NotANumber;
    if (*magnitude > limit)
        return IntegerError::OutOfRange;
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

IntegerReading ParseInteger(std::u16string_view text) {
    return Parse(text);
}

IntegerReading ParseInteger(std::string_view bytes) {
    return Parse(bytes);
}

} // namespace plandor
