#include "input/TypedCharacterFilter.h"

namespace plandor {

namespace {

bool IsAcceptedCode(char16_t c) {
    constexpr char16_t enter = 13;
    if (c < 32)
        return c != enter;
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

FilteredTyping FilterTyping(std::u16string_view typed, std::u16string_view decimalSeparator) {
    FilteredTyping result;
    while (!typed.empty()) {
        if (!decimalSeparator.empty() && typed.starts_with(decimalSeparator)) {
            result.accepted += decimalSeparator;
            typed.remove_prefix(decimalSeparator.size());
            continue;
        }
        // A character outside the basic plane is one character, two code units.
        const size_t length = IsHighSurrogate(typed.front()) && typed.size() > 1 ? 2 : 1;
        if (length == 1 && IsAcceptedCode(typed.front()))
            result.accepted += typed.front();
        else
            ++result.discarded;
        typed.remove_prefix(length);
    }
    return result;
}

} // namespace plandor
