/*
 * Builds JSON by appending to strings: one function escapes and quotes a single text, the other
 * joins such literals into an array, so escaping is done in one place.
 */
#include "report/Json.h"

#include <array>
#include <cstddef>

namespace plandor::report {

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Compared as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative
        // and be escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
            quoted += "\\u00";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string JsonStrings(const std::vector<std::string>& texts) {
    std::string json = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        json += (i == 0 ? "" : ", ") + JsonString(texts[i]);
    return json + "]";
}

} // namespace plandor::report
