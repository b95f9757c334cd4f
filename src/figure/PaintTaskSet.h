#pragma once

#include "figuremodel/SetDocument.h"
#include "taskset/TaskSet.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace plandor::figure {

// A class set on A4 pages: every group's tasks, several to a page with their figures and the
// line for the pupil's name, then the key with each task's answer, construction and solved
// figure, no task cut by a page's end; of them what the layout asks for.
void PaintTaskSet(QPainter& painter, QPagedPaintDevice& pages, const taskset::TaskSet& set,
                  const SetLayout& layout, double devicePerMm);

} // namespace plandor::figure
