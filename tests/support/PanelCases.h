#pragma once

#include "section/Section.h"
#include "support/NamedCase.h"

#include <array>
#include <cstdint>

namespace plandor {

// Named planes through the cube of edge 4 and what the section panel says of each.
struct PanelCase : NamedCase {
    std::array<section::IntegerPoint, 3> points;
    std::int32_t cubeSize;
    const char *shape, *vertices, *area; // UTF-8
    bool outlined;                       // a polygon or an edge, outlined over the view
};

inline const PanelCase kPanelCases[] = {
    {{"RegularHexagon"},
     {{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}},
     4,
     "pravidelný šesťuholník",
     "Vrcholy: 6",
     "Obsah: 12√3 ≈ 20,7846",
     true},
    {{"CornerTriangle"},
     {{{0, 2, -2}, {2, 0, -2}, {2, 2, 0}}},
     4,
     "rovnostranný trojuholník",
     "Vrcholy: 3",
     "Obsah: 2√3 ≈ 3,4641",
     true},
    {{"FrontFace"},
     {{{-2, -2, 2}, {2, -2, 2}, {2, 2, 2}}},
     4,
     "stena ABFE, štvorec",
     "Vrcholy: 4",
     "Obsah: 16",
     true},
    {{"PlaneMissesCube"},
     {{{10, 10, 10}, {11, 10, 10}, {10, 11, 10}}},
     4,
     "Rovina kocku nepretína.",
     "",
     "",
     false},
    {{"CollinearPoints"},
     {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
     4,
     "Body X, Y, Z ležia na jednej priamke – rovina nie je určená.",
     "",
     "",
     false},
    {{"OnlyVertexF"},
     {{{2, 2, 2}, {6, 0, 0}, {0, 6, 0}}},
     4,
     "Rovina má s kockou spoločný iba vrchol F.",
     "",
     "",
     false},
    {{"OnlyEdgeAB"},
     {{{0, -2, 2}, {1, -2, 2}, {0, 0, 4}}},
     4,
     "Rovina má s kockou spoločnú iba hranu AB.",
     "",
     "",
     true},
};

} // namespace plandor
