#include "ReferenceIntegerText.h"

namespace plandor::reference {

namespace {

bool AllOf(const std::u16string& s, const std::u16string& allowed) {
    for (char16_t c : s)
        if (allowed.find(c) == std::u16string::npos)
            return false;
    return !s.empty();
}

std::u16string WithoutLeadingZeros(const std::u16string& digits) {
    const size_t first = digits.find_first_not_of(u'0');
    return first == std::u16string::npos ? u"0" : digits.substr(first);
}

std::string Narrow(const std::u16string& s) {
    return std::string(s.begin(), s.end());
}

} // namespace

IntegerReading ParseInteger(const std::u16string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    std::u16string rest = text.substr(i);
    bool negative = false;
    if (!rest.empty() && (rest[0] == u'+' || rest[0] == u'-')) {
        negative = rest[0] == u'-';
        rest = rest.substr(1);
    }

    std::u16string hex;
    if (rest.rfind(u"0x", 0) == 0 || rest.rfind(u"0X", 0) == 0)
        hex = rest.substr(2);
    else if (rest.rfind(u'$', 0) == 0 || rest.rfind(u'x', 0) == 0 || rest.rfind(u'X', 0) == 0)
        hex = rest.substr(1);
    else if (AllOf(rest, u"0123456789")) {
        const std::u16string digits = WithoutLeadingZeros(rest);
        if (digits.size() > 10)
            return IntegerError::OutOfRange;
        const long long magnitude = std::stoll(Narrow(digits));
        const long long value = negative ? -magnitude : magnitude;
        if (value < INT32_MIN || value > INT32_MAX)
            return IntegerError::OutOfRange;
        return static_cast<std::int32_t>(value);
    } else {
        return IntegerError::NotANumber;
    }

    if (!AllOf(hex, u"0123456789abcdefABCDEF"))
        return IntegerError::NotANumber;
    const std::u16string digits = WithoutLeadingZeros(hex);
    if (digits.size() > 8)
        return IntegerError::OutOfRange;
    long long pattern = std::stoll(Narrow(digits), nullptr, 16);
    if (pattern >= 0x80000000LL)
        pattern -= 0x100000000LL; // the bit pattern as a signed number
    if (negative)
        pattern = -pattern;
    if (pattern > INT32_MAX)
        pattern -= 0x100000000LL; // -(-2^31) wraps back to -2^31
    return static_cast<std::int32_t>(pattern);
}

IntegerReading ParseInteger(const std::string& bytes) {
    std::u16string text;
    for (const unsigned char byte : bytes)
        text += static_cast<char16_t>(byte);
    return ParseInteger(text);
}

} // namespace plandor::reference
