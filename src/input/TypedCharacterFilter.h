#pragma once

#include <string>
#include <string_view>

namespace plandor {

// What typed text an integer field lets through: the digits, "+", "-", the locale's decimal
// separator and control characters other than Enter. Every other character is discarded,
// and each discarded character costs one beep.
struct FilteredTyping {
    std::u16string accepted;
    int discarded = 0;
};

FilteredTyping FilterTyping(std::u16string_view typed, std::u16string_view decimalSeparator);

} // namespace plandor
