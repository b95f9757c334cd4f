#pragma once

namespace plandor {

// Where the parts of an integer field go, in the field's own pixels: a 2-pixel border, the
// arrow pair at the top right of the inner area, and the text to the left of the arrows.
struct PixelRect {
    int left, top, width, height;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr int kFieldBorder = 2;
inline constexpr int kArrowWidth = 15;

struct SpinEditLayout {
    PixelRect upperArrow;
    PixelRect lowerArrow; // overlaps the upper arrow by one row
    PixelRect text;       // the text never runs beyond it, so never under the arrows
};

SpinEditLayout LayOutSpinEdit(int width, int height);

// The lowest a field may be: the font's text height, a quarter of the smaller of the font's
// and the system font's text heights, four thin borders and 2 pixels.
int MinimumFieldHeight(int fontHeight, int systemFontHeight, int thinBorderHeight);

} // namespace plandor
