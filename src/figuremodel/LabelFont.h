#pragma once

#include <string_view>

namespace plandor::figure {

// How much room a text takes in the labels' font, DejaVu Sans, in em (the font's size): the
// painter draws the labels in that font, so the figure model can place them where they do not
// meet. Ascent and descent are the ink above and below the baseline, both positive.
struct TextSize {
    double width = 0, ascent = 0, descent = 0;
};

// A character missing from the table counts as a full em in each direction, never less.
TextSize LabelTextSize(std::string_view utf8);

} // namespace plandor::figure
