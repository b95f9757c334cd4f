#pragma once

#include "figuremodel/Figure.h"

#include <string>

namespace plandor::figure {

// The figure as an SVG image of its size in millimetres, its user unit a millimetre, drawn as
// the painter draws it: the same order, colours, widths, dashes and label font. UTF-8, without
// Qt, so a browser gets the very figure a worksheet shows.
std::string SvgPicture(const Figure& figure);

// A number to `places` decimals, without the locale's decimal comma or needless zeros, as the
// SVG writes its millimetres.
std::string DecimalText(double value, int places);

} // namespace plandor::figure
