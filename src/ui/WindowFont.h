#pragma once

#include <QFont>

namespace plandor {

// The window font: "MS Sans Serif" at 11 pixels (8 points at 96 dpi), or a condensed
// sans-serif where it is missing, so that the captions fit their stored widths.
QFont WindowFont();

} // namespace plandor
