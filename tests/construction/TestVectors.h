#pragma once

// The tests' own exact vectors, lines and planes, apart from the library's.

#include <array>
#include <string>

#include "exact/Exact.h"

#include "section/Cube.h"
#include "section/Problem.h"

namespace plandor::construction::test::vectors {

using exact::Rational;
using Vec = std::array<Rational, 3>;

inline Vec Minus(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline Vec CrossOf(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline Rational DotOf(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline bool Zero(const Vec& a) {
    return a[0] == 0 && a[1] == 0 && a[2] == 0;
}
inline Vec FromPoint(const section::Point& p) {
    return {p.x, p.y, p.z};
}
inline std::string Text(const Vec& v) {
    return "[" + exact::ToString(v[0]) + "; " + exact::ToString(v[1]) + "; " +
           exact::ToString(v[2]) + "]";
}

// The problem's box as the tests write it, centred on the origin with ABCD at the bottom and
// ABFE in front: its half lengths along x (AB), y (AE) and z (DA), from the lengths alone.
inline Vec HalfLengths(const section::Problem& problem) {
    const std::array<Rational, 3>& size = problem.solid->size; // |AB|, |AD|, |AE|
    return {abs(size[0]) / 2, abs(size[2]) / 2, abs(size[1]) / 2};
}

// The box's vertices A..H, each by its side of the centre along x, y and z.
inline Vec BoxVertex(const Vec& half, char name) {
    static const std::array<std::array<int, 3>, 8> signs{{{-1, -1, 1},
                                                          {1, -1, 1},
                                                          {1, -1, -1},
                                                          {-1, -1, -1},
                                                          {-1, 1, 1},
                                                          {1, 1, 1},
                                                          {1, 1, -1},
                                                          {-1, 1, -1}}};
    const std::array<int, 3>& s = signs[static_cast<std::size_t>(name - 'A')];
    return {s[0] * half[0], s[1] * half[1], s[2] * half[2]};
}

struct Line {
    Vec through, direction;
};
inline bool OnLine(const Vec& p, const Line& l) {
    return Zero(CrossOf(Minus(p, l.through), l.direction));
}
inline bool SameLine(const Line& a, const Line& b) {
    return Zero(CrossOf(a.direction, b.direction)) && OnLine(b.through, a);
}

struct Plane {
    Vec normal, through;
};
inline bool InPlane(const Vec& p, const Plane& plane) {
    return DotOf(plane.normal, Minus(p, plane.through)) == 0;
}
inline bool LineInPlane(const Line& l, const Plane& plane) {
    return InPlane(l.through, plane) && DotOf(plane.normal, l.direction) == 0;
}

} // namespace plandor::construction::test::vectors
