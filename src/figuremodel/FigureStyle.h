#pragma once

namespace plandor::figure {

// How a worksheet figure looks, in millimetres, the same in every format: thin black cube
// edges, the section lightly filled with slightly heavier sides, the construction thinner still
// in a colour of its own, and what a step of it draws on its page heavy in a bright one.
inline constexpr double kFigureSizeMm = 100; // the figure is a square of 10 cm
inline constexpr double kFigureMarginMm = 8; // room for the labels around the lines
inline constexpr double kEdgeWidthMm = 0.3;
inline constexpr double kSideWidthMm = 0.5;
inline constexpr double kDashMm = 1.6;
inline constexpr double kDashGapMm = 1.0;
inline constexpr double kConstructionWidthMm = 0.2;
inline constexpr double kHighlightWidthMm = 0.6;
inline constexpr double kDotMm = 0.4; // an edge's line beyond the cube
inline constexpr double kDotGapMm = 0.8;
inline constexpr double kPointRadiusMm = 0.75;  // a defining point
inline constexpr double kVertexRadiusMm = 0.55; // a section vertex, an auxiliary point
inline constexpr double kHighlightRadiusMm = 1.2;
inline constexpr double kLabelSizeMm = 3.6; // the height of the label font
inline constexpr double kLabelGapMm = 1.2;  // between an anchor and its label
inline constexpr double kArrowHeadMm = 2.4; // towards a point beyond the border

struct Rgb {
    int red, green, blue;
};
inline constexpr Rgb kSectionColour{31, 78, 156};
inline constexpr Rgb kFillColour{127, 170, 224};
inline constexpr double kFillOpacity = 0.35;
inline constexpr Rgb kConstructionColour{46, 125, 50};
inline constexpr Rgb kHighlightColour{221, 44, 0};

} // namespace plandor::figure
