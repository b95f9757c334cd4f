#pragma once

#include "answer/Answer.h"
#include "figuremodel/Figure.h"
#include "figuremodel/FigureRequest.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointF>

namespace plandor::figure {

// Draws the figure at its size with its top left corner at `cornerMm`, in millimetres on a
// painter whose device has `devicePerMm` units to the millimetre, so lines and labels keep their
// size on every device.
void PaintFigure(QPainter& painter, const Figure& figure, const QPointF& cornerMm,
                 double devicePerMm);

// An A4 worksheet: the task, the points, the section's figure (built for `request` at the size
// the text leaves it) and, when asked for, the solution with the construction, going on to more
// pages of `pages` when it is long.
void PaintWorksheet(QPainter& painter, QPagedPaintDevice& pages, const answer::Answer& answer,
                    const FigureRequest& request, double devicePerMm);

// The construction step by step on A4 pages across, for a projector: first the task, its words
// under the figure of the cube and the given points; for each step the figure of the
// construction so far, what the step draws or finds highlighted, and the step's words under it;
// then the whole construction with all its steps. Every figure but the last is framed alike.
// Without steps, after the task one page with the figure and what the construction says
// instead: why there is none, or that none are needed.
void PaintSteps(QPainter& painter, QPagedPaintDevice& pages, const answer::Answer& answer,
                double devicePerMm);

} // namespace plandor::figure
