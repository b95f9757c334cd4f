#pragma once

namespace plandor::figure {

// How a worksheet figure looks, in millimetres, the same in every format: thin black cube
// edges, the section lightly filled with slightly heavier sides.
inline constexpr double kFigureSizeMm = 100; // the figure is a square of 10 cm
inline constexpr double kFigureMarginMm = 8; // room for the labels around the lines
inline constexpr double kEdgeWidthMm = 0.3;
inline constexpr double kSideWidthMm = 0.5;
inline constexpr double kDashMm = 1.6;
inline constexpr double kDashGapMm = 1.0;
inline constexpr double kPointRadiusMm = 0.75;  // a defining point
inline constexpr double kVertexRadiusMm = 0.55; // a section vertex
inline constexpr double kLabelSizeMm = 3.6;     // the height of the label font
inline constexpr double kLabelGapMm = 1.2;      // between an anchor and its label
inline constexpr double kArrowHeadMm = 2.4;     // towards a point beyond the border

struct Rgb {
    int red, green, blue;
};
inline constexpr Rgb kSectionColour{31, 78, 156};
inline constexpr Rgb kFillColour{127, 170, 224};
inline constexpr double kFillOpacity = 0.35;

} // namespace plandor::figure
