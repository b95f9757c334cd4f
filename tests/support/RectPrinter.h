#pragma once

#include <QPoint>
#include <QRect>

#include <ostream>

// How GoogleTest shows a point and a rectangle in a failure.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
