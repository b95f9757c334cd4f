#include "input/IntegerText.h"

namespace plandor {

namespace {

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at the start of rest, 0 if there is none.
size_t HexPrefixLength(std::u16string_view rest) {
    if (rest.starts_with(u"0x") || rest.starts_with(u"0X"))
        return 2;
    if (rest.starts_with(u"$") || rest.starts_with(u"x") || rest.starts_with(u"X"))
        return 1;
    return 0;
}

std::optional<std::uint32_t> ParseHexDigits(std::u16string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t pattern = 0;
    for (const char16_t c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        pattern = pattern * 16 + static_cast<std::uint64_t>(digit);
        if (pattern > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(pattern);
}

std::optional<std::int32_t> ParseDecimalDigits(std::u16string_view digits, bool negative) {
    if (digits.empty())
        return std::nullopt;
    constexpr std::int64_t limit = 2147483648LL;
    std::int64_t magnitude = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    if (!negative && magnitude == limit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::u16string_view text) {
    std::u16string_view rest = text;
    while (rest.starts_with(u' '))
        rest.remove_prefix(1);
    bool negative = false;
    if (rest.starts_with(u'+') || rest.starts_with(u'-')) {
        negative = rest.front() == u'-';
        rest.remove_prefix(1);
    }
    if (const size_t prefix = HexPrefixLength(rest)) {
        const auto pattern = ParseHexDigits(rest.substr(prefix));
        if (!pattern)
            return std::nullopt;
        // Negation in unsigned arithmetic: "-$80000000" wraps to itself instead of overflowing.
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }
    return ParseDecimalDigits(rest, negative);
}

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
