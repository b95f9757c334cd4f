#pragma once

#include <QRect>

#include <ostream>

// How GoogleTest shows a rectangle in a failure: its place and size.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
