#include "figuremodel/FigureStyle.h"

#include <algorithm>

namespace plandor::figure {

FigureFrame::FigureFrame(const FigureBounds& bounds, double widthMm, double heightMm) {
    const double width = bounds.right - bounds.left;
    const double height = bounds.top - bounds.bottom;
    const double roomX = std::max(widthMm - 2 * kFigureMarginMm, 0.0);
    const double roomY = std::max(heightMm - 2 * kFigureMarginMm, 0.0);
    // A cube of size 0 with every point at its centre is one point: any scale shows it.
    if (width > 0 || height > 0)
        scale_ = std::min(width > 0 ? roomX / width : roomY / height,
                          height > 0 ? roomY / height : roomX / width);
    offset_ = {widthMm / 2 - scale_ * (bounds.left + bounds.right) / 2,
               heightMm / 2 - scale_ * (bounds.bottom + bounds.top) / 2};
}

FigurePoint FigureFrame::Place(const FigurePoint& point) const {
    return {offset_.x + scale_ * point.x, offset_.y + scale_ * point.y};
}

} // namespace plandor::figure
