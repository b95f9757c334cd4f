#pragma once

#include "scene/Vector.h"

namespace plandor {

enum class TPolygonMode { pmFill, pmLines, pmPoints };
enum class TBlendingMode {
    bmOpaque,
    bmTransparency,
    bmAdditive,
    bmAlphaTest50,
    bmAlphaTest100,
    bmModulate
};
enum class TFaceCulling { fcBufferDefault, fcCull, fcNoCull };

struct TGLFaceProperties {
    Color4f Ambient{0.2f, 0.2f, 0.2f, 1};
    Color4f Diffuse{0.8f, 0.8f, 0.8f, 1};
    Color4f Specular{0, 0, 0, 1};
    Color4f Emission{0, 0, 0, 1};
    int Shininess = 0; // 0..128
    TPolygonMode PolygonMode = TPolygonMode::pmFill;
};

struct TGLMaterial {
    TGLFaceProperties FrontProperties;
    TBlendingMode BlendingMode = TBlendingMode::bmOpaque;
    TFaceCulling FaceCulling = TFaceCulling::fcBufferDefault;
};

// Blended objects are drawn after all others, farthest first.
constexpr bool IsBlended(TBlendingMode mode) {
    return mode == TBlendingMode::bmTransparency || mode == TBlendingMode::bmAdditive ||
           mode == TBlendingMode::bmModulate;
}

} // namespace plandor
