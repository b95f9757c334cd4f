#include "figuremodel/LabelFont.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace plandor::figure {

namespace {

// DejaVu Sans has 2048 units to the em.
constexpr double kUnitsPerEm = 2048;

struct Glyph {
    char32_t character;
    std::int16_t advance, low, high; // the advance width and the ink's bottom and top
};

// The characters of point names (a foot's K', K''), coordinates and the figure's notes (Slovak),
// in code order.
constexpr std::array kGlyphs{
    Glyph{0x0020, 651, 0, 0},        // space
    Glyph{0x0027, 563, 983, 1493},   // '
    Glyph{0x0028, 799, -270, 1554},  // (
    Glyph{0x0029, 799, -270, 1554},  // )
    Glyph{0x002B, 1716, 0, 1284},    // +
    Glyph{0x002C, 651, -238, 254},   // ,
    Glyph{0x002D, 739, 479, 643},    // -
    Glyph{0x002E, 651, 0, 254},      // .
    Glyph{0x002F, 690, -190, 1493},  // /
    Glyph{0x0030, 1303, -29, 1520},  // 0
    Glyph{0x0031, 1303, 0, 1493},    // 1
    Glyph{0x0032, 1303, 0, 1520},    // 2
    Glyph{0x0033, 1303, -29, 1520},  // 3
    Glyph{0x0034, 1303, 0, 1493},    // 4
    Glyph{0x0035, 1303, -29, 1493},  // 5
    Glyph{0x0036, 1303, -29, 1520},  // 6
    Glyph{0x0037, 1303, 0, 1493},    // 7
    Glyph{0x0038, 1303, -29, 1520},  // 8
    Glyph{0x0039, 1303, -29, 1520},  // 9
    Glyph{0x003A, 690, 0, 1059},     // :
    Glyph{0x003B, 690, -238, 1059},  // ;
    Glyph{0x003D, 1716, 352, 930},   // =
    Glyph{0x0041, 1401, 0, 1493},    // A
    Glyph{0x0042, 1405, 0, 1493},    // B
    Glyph{0x0043, 1430, -29, 1520},  // C
    Glyph{0x0044, 1577, 0, 1493},    // D
    Glyph{0x0045, 1294, 0, 1493},    // E
    Glyph{0x0046, 1178, 0, 1493},    // F
    Glyph{0x0047, 1587, -29, 1520},  // G
    Glyph{0x0048, 1540, 0, 1493},    // H
    Glyph{0x0049, 604, 0, 1493},     // I
    Glyph{0x004A, 604, -410, 1493},  // J
    Glyph{0x004B, 1343, 0, 1493},    // K
    Glyph{0x004C, 1141, 0, 1493},    // L
    Glyph{0x004D, 1767, 0, 1493},    // M
    Glyph{0x004E, 1532, 0, 1493},    // N
    Glyph{0x004F, 1612, -29, 1520},  // O
    Glyph{0x0050, 1235, 0, 1493},    // P
    Glyph{0x0051, 1612, -264, 1520}, // Q
    Glyph{0x0052, 1423, 0, 1493},    // R
    Glyph{0x0053, 1300, -29, 1520},  // S
    Glyph{0x0054, 1251, 0, 1493},    // T
    Glyph{0x0055, 1499, -29, 1493},  // U
    Glyph{0x0056, 1401, 0, 1493},    // V
    Glyph{0x0057, 2025, 0, 1493},    // W
    Glyph{0x0058, 1403, 0, 1493},    // X
    Glyph{0x0059, 1251, 0, 1493},    // Y
    Glyph{0x005A, 1403, 0, 1493},    // Z
    Glyph{0x005B, 799, -270, 1556},  // [
    Glyph{0x005D, 799, -270, 1556},  // ]
    Glyph{0x0061, 1255, -29, 1147},  // a
    Glyph{0x0062, 1300, -29, 1556},  // b
    Glyph{0x0063, 1126, -29, 1147},  // c
    Glyph{0x0064, 1300, -29, 1556},  // d
    Glyph{0x0065, 1260, -29, 1147},  // e
    Glyph{0x0066, 721, 0, 1556},     // f
    Glyph{0x0067, 1300, -426, 1147}, // g
    Glyph{0x0068, 1298, 0, 1556},    // h
    Glyph{0x0069, 569, 0, 1556},     // i
    Glyph{0x006A, 569, -426, 1556},  // j
    Glyph{0x006B, 1186, 0, 1556},    // k
    Glyph{0x006C, 569, 0, 1556},     // l
    Glyph{0x006D, 1995, 0, 1147},    // m
    Glyph{0x006E, 1298, 0, 1147},    // n
    Glyph{0x006F, 1253, -29, 1147},  // o
    Glyph{0x0070, 1300, -426, 1147}, // p
    Glyph{0x0071, 1300, -426, 1147}, // q
    Glyph{0x0072, 842, 0, 1147},     // r
    Glyph{0x0073, 1067, -29, 1147},  // s
    Glyph{0x0074, 803, 0, 1438},     // t
    Glyph{0x0075, 1298, -29, 1147},  // u
    Glyph{0x0076, 1212, 0, 1120},    // v
    Glyph{0x0077, 1675, 0, 1120},    // w
    Glyph{0x0078, 1212, 0, 1120},    // x
    Glyph{0x0079, 1212, -426, 1120}, // y
    Glyph{0x007A, 1075, 0, 1120},    // z
    Glyph{0x00C1, 1401, 0, 1899},    // Á
    Glyph{0x00C4, 1401, 0, 1870},    // Ä
    Glyph{0x00C9, 1294, 0, 1899},    // É
    Glyph{0x00CD, 604, 0, 1899},     // Í
    Glyph{0x00D3, 1612, -29, 1899},  // Ó
    Glyph{0x00D4, 1612, -29, 1901},  // Ô
    Glyph{0x00DA, 1499, -29, 1899},  // Ú
    Glyph{0x00DD, 1251, 0, 1899},    // Ý
    Glyph{0x00E1, 1255, -29, 1638},  // á
    Glyph{0x00E4, 1255, -29, 1552},  // ä
    Glyph{0x00E9, 1260, -29, 1638},  // é
    Glyph{0x00ED, 569, 0, 1638},     // í
    Glyph{0x00F3, 1253, -29, 1638},  // ó
    Glyph{0x00F4, 1253, -29, 1638},  // ô
    Glyph{0x00FA, 1298, -29, 1638},  // ú
    Glyph{0x00FD, 1212, -426, 1638}, // ý
    Glyph{0x010C, 1430, -29, 1901},  // Č
    Glyph{0x010D, 1126, -29, 1638},  // č
    Glyph{0x010E, 1577, 0, 1901},    // Ď
    Glyph{0x010F, 1300, -29, 1556},  // ď
    Glyph{0x0139, 1141, 0, 1900},    // Ĺ
    Glyph{0x013A, 569, 0, 1900},     // ĺ
    Glyph{0x013D, 1141, 0, 1493},    // Ľ
    Glyph{0x013E, 768, 0, 1556},     // ľ
    Glyph{0x0147, 1532, 0, 1887},    // Ň
    Glyph{0x0148, 1298, 0, 1638},    // ň
    Glyph{0x0154, 1423, 0, 1900},    // Ŕ
    Glyph{0x0155, 842, 0, 1645},     // ŕ
    Glyph{0x0160, 1300, -29, 1901},  // Š
    Glyph{0x0161, 1067, -29, 1638},  // š
    Glyph{0x0164, 1251, 0, 1887},    // Ť
    Glyph{0x0165, 803, 0, 1666},     // ť
    Glyph{0x017D, 1403, 0, 1901},    // Ž
    Glyph{0x017E, 1075, 0, 1638},    // ž
    Glyph{0x2026, 2048, 0, 254},     // …
    Glyph{0x2212, 1716, 557, 727},   // −
    Glyph{0x221A, 1305, -41, 1661},  // √
};

// The font's whole ascent and descent, and a wide advance: room enough for any character.
constexpr Glyph kUnknown{0, 2048, -483, 1901};

const Glyph& GlyphOf(char32_t character) {
    const auto found = std::ranges::lower_bound(kGlyphs, character, {}, &Glyph::character);
    return found != kGlyphs.end() && found->character == character ? *found : kUnknown;
}

// The next character of UTF-8 text; a malformed byte counts as one unknown character.
char32_t NextCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead >= 0x80 && (lead < 0xC0 || length > text.size())) {
        text.remove_prefix(1);
        return 0;
    }
    char32_t character = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i)
        character = (character << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    text.remove_prefix(length);
    return character;
}

} // namespace

TextSize LabelTextSize(std::string_view utf8) {
    double advance = 0;
    int low = 0, high = 0;
    while (!utf8.empty()) {
        const Glyph& glyph = GlyphOf(NextCharacter(utf8));
        advance += glyph.advance;
        low = std::min<int>(low, glyph.low);
        high = std::max<int>(high, glyph.high);
    }
    return {advance / kUnitsPerEm, high / kUnitsPerEm, -low / kUnitsPerEm};
}

} // namespace plandor::figure
