#pragma once

#include "exact/Exact.h"

namespace plandor::solid {

using exact::Integer;
using exact::Rational;

// A point, or a vector, in a solid's frame: exact coordinates.
struct Point {
    Rational x, y, z;
};

// Exact vector arithmetic on points taken as vectors. Incidence, parallelism and ratios are
// affine, so these hold in any frame; lengths and angles need the frame's metric.
inline Point operator+(const Point& a, const Point& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Point operator-(const Point& a, const Point& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Point operator*(const Rational& t, const Point& a) {
    return {t * a.x, t * a.y, t * a.z};
}
inline Point Cross(const Point& a, const Point& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Rational Dot(const Point& a, const Point& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline bool IsZero(const Point& a) {
    return a.x == 0 && a.y == 0 && a.z == 0;
}
inline bool SamePoint(const Point& a, const Point& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// Whether p lies on the line through `through` along `direction`.
inline bool OnLine(const Point& through, const Point& direction, const Point& p) {
    return IsZero(Cross(p - through, direction));
}

} // namespace plandor::solid
