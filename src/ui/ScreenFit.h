#pragma once

#include <QRect>

namespace plandor {

// Where a window's outer frame goes on a screen whose available area (the screen less its
// panels and taskbars) is `available`: where the frame asks to be when it fits there; otherwise
// moved, and made smaller only where it must be, so that the whole frame lies inside. The
// window's scroll bars then reach what no longer shows. An empty area leaves the frame as it is.
QRect FitOnScreen(const QRect& frame, const QRect& available);

} // namespace plandor
