#pragma once

#include "answer/Answer.h"
#include "figuremodel/Figure.h"
#include "figuremodel/FigureRequest.h"

#include <QPainter>
#include <QRectF>

namespace plandor::figure {

// Draws the figure into `areaMm`, a rectangle in millimetres on a painter whose device has
// `devicePerMm` units to the millimetre, so lines and labels keep their size on every device.
void PaintFigure(QPainter& painter, const Figure& figure, const QRectF& areaMm, double devicePerMm);

// An A4 worksheet: the task, the points, `figure` (the section's, built for `request`) and,
// when asked for, the solution.
void PaintWorksheet(QPainter& painter, const answer::Answer& answer, const Figure& figure,
                    const FigureRequest& request, double devicePerMm);

} // namespace plandor::figure
