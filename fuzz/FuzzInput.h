#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plandor::fuzz {

// Turns fuzzer bytes into field text: ASCII as it is, other bytes into characters that look
// like digits or blanks to a careless reader (Arabic-Indic and full-width digits, no-break space).
inline std::u16string TextFromBytes(const std::uint8_t* data, std::size_t size) {
    static constexpr char16_t kLookalikes[] = {u'\u0660', u'\u0661', u'\uFF10', u'\uFF11',
                                               u'\u00A0', u'\u2212', u'\uFF04', u'\u0078'};
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(data[i] < 0x80 ? char16_t(data[i]) : kLookalikes[data[i] % 8]);
    return text;
}

} // namespace plandor::fuzz
