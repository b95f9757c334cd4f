#include "render/CubeGeometry.h"

namespace plandor {

namespace {

bool Has(const TCubeParts& parts, TCubePart part) {
    switch (part) {
    case TCubePart::cpTop:
        return parts.cpTop;
    case TCubePart::cpBottom:
        return parts.cpBottom;
    case TCubePart::cpFront:
        return parts.cpFront;
    case TCubePart::cpBack:
        return parts.cpBack;
    case TCubePart::cpLeft:
        return parts.cpLeft;
    case TCubePart::cpRight:
        return parts.cpRight;
    }
    return false;
}

} // namespace

std::vector<CubeFace> CubeFaces(const TGLCube& cube) {
    const float a = cube.CubeWidth / 2, b = cube.CubeHeight / 2, c = cube.CubeDepth / 2;
    const float s = cube.NormalDirection == TNormalDirection::ndOutside ? 1.0f : -1.0f;
    const std::array<CubeFace, 6> all{{
        {TCubePart::cpFront, {0, 0, s}, {{{a, b, c}, {-a, b, c}, {-a, -b, c}, {a, -b, c}}}},
        {TCubePart::cpBack, {0, 0, -s}, {{{a, b, -c}, {a, -b, -c}, {-a, -b, -c}, {-a, b, -c}}}},
        {TCubePart::cpLeft, {-s, 0, 0}, {{{-a, b, c}, {-a, b, -c}, {-a, -b, -c}, {-a, -b, c}}}},
        {TCubePart::cpRight, {s, 0, 0}, {{{a, b, c}, {a, -b, c}, {a, -b, -c}, {a, b, -c}}}},
        {TCubePart::cpTop, {0, s, 0}, {{{-a, b, -c}, {-a, b, c}, {a, b, c}, {a, b, -c}}}},
        {TCubePart::cpBottom, {0, -s, 0}, {{{-a, -b, -c}, {a, -b, -c}, {a, -b, c}, {-a, -b, c}}}},
    }};
    std::vector<CubeFace> faces;
    for (const CubeFace& face : all)
        if (Has(cube.Parts, face.part))
            faces.push_back(face);
    return faces;
}

} // namespace plandor
