#pragma once

#include "scene/GLCube.h"

namespace plandor {

// A sphere (or a part of one) centred on its position, built on the unit sphere.
class TGLSphere : public MaterialObject {
public:
    explicit TGLSphere(std::string name) : MaterialObject(std::move(name), ObjectKind::Sphere) {}

    float Radius = 0.5f;
    int Slices = 16, Stacks = 16;
    int Top = 90, Bottom = -90; // latitude limits, degrees
    int Start = 0, Stop = 360;  // longitude limits, degrees
    TNormalDirection NormalDirection = TNormalDirection::ndOutside;
};

} // namespace plandor
