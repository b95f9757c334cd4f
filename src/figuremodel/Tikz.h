#pragma once

#include "figuremodel/Figure.h"

#include <string>

namespace plandor::figure {

// The figure as a LaTeX document of one page holding just the TikZ picture, 10 cm × 10 cm,
// for pdflatex; a worksheet takes the tikzpicture from it. Only numbers and the figure's own labels
// go into it.
std::string TikzPicture(const Figure& figure);

} // namespace plandor::figure
