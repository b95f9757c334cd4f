#include "input/SpinEditMetrics.h"

#include <algorithm>

namespace plandor {

SpinEditLayout LayOutSpinEdit(int width, int height) {
    // The arrow pair's place is given in the inner area, inside the border.
    const int pairLeft = kFieldBorder + width - 20;
    const int pairHeight = height - 5;
    const int upperHeight = pairHeight / 2;
    const PixelRect upper{pairLeft, kFieldBorder, kArrowWidth, upperHeight};
    const PixelRect lower{pairLeft, kFieldBorder + upperHeight - 1, kArrowWidth,
                          pairHeight - upperHeight + 1};
    const int innerWidth = width - 2 * kFieldBorder;
    const PixelRect text{kFieldBorder, kFieldBorder, innerWidth - kArrowWidth - 2,
                         height - 2 * kFieldBorder};
    return {upper, lower, text};
}

int MinimumFieldHeight(int fontHeight, int systemFontHeight, int thinBorderHeight) {
    return fontHeight + std::min(fontHeight, systemFontHeight) / 4 + 4 * thinBorderHeight + 2;
}

} // namespace plandor
