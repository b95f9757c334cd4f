/*
 * Maps each call of the interface to the matching fixed-function OpenGL call and keeps no state,
 * so skipping repeated settings is left to the cache. The context must be current.
 */
#pragma once

#include "render/GLStateCache.h"

namespace plandor {

// Forwards the state cache's calls to the current OpenGL context.
class OpenGLStateTarget final : public GLStateTarget {
public:
    void Enable(GLenum capability, bool on) override {
        if (on)
            glEnable(capability);
        else
            glDisable(capability);
    }
    void MaterialColor(GLenum face, GLenum name, Color4f color) override {
        // For the colour names glMaterialfv reads four floats, so data() has to give all four
        // components in a row.
        glMaterialfv(face, name, color.data());
    }
    void Shininess(GLenum face, float value) override { glMaterialf(face, GL_SHININESS, value); }
    void PolygonMode(GLenum face, GLenum mode) override { glPolygonMode(face, mode); }
    void BlendFunc(GLenum source, GLenum destination) override { glBlendFunc(source, destination); }
    void AlphaFunc(GLenum function, float reference) override { glAlphaFunc(function, reference); }
    void FrontFace(GLenum winding) override { glFrontFace(winding); }
};

} // namespace plandor
