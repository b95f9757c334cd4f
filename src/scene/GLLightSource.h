#pragma once

#include "scene/SceneObject.h"

namespace plandor {

enum class TLightStyle { lsSpot, lsOmni, lsParallel };

// A light draws nothing; the renderer turns it into an OpenGL light each frame.
class TGLLightSource : public SceneObject {
public:
    explicit TGLLightSource(std::string name)
        : SceneObject(std::move(name), ObjectKind::LightSource) {}

    Color4f Ambient{0, 0, 0, 1};
    Color4f Diffuse{1, 1, 1, 1};
    Color4f Specular{0, 0, 0, 1};
    float ConstAttenuation = 1, LinearAttenuation = 0, QuadraticAttenuation = 0;
    float SpotCutOff = 180; // degrees
    float SpotExponent = 0;
    Vec4f SpotDirection{0, 0, -1, 0};
    TLightStyle LightStyle = TLightStyle::lsSpot;
    bool Shining = true;
};

} // namespace plandor
