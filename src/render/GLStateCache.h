#pragma once

#include "scene/Vector.h"

#include <GL/gl.h>

#include <map>
#include <optional>

namespace plandor {

// The OpenGL calls that the state cache and the materials make; the view forwards them to
// OpenGL, tests record them.
class GLStateTarget {
public:
    virtual void Enable(GLenum capability, bool on) = 0;
    virtual void MaterialColor(GLenum face, GLenum name, Color4f color) = 0;
    virtual void Shininess(GLenum face, float value) = 0;
    virtual void PolygonMode(GLenum face, GLenum mode) = 0;
    virtual void BlendFunc(GLenum source, GLenum destination) = 0;
    virtual void AlphaFunc(GLenum function, float reference) = 0;
    virtual void FrontFace(GLenum winding) = 0;

protected:
    ~GLStateTarget() = default;
};

// Skips calls that would set what was last set. It knows nothing at first and after
// Forget, so the first setting of each state is always sent.
class GLStateCache {
public:
    explicit GLStateCache(GLStateTarget& target) : target_(target) {}

    GLStateTarget& Target() { return target_; }

    void Forget();
    void SetEnabled(GLenum capability, bool on);

    // Sends OpenGL's initial material for both faces and counter-clockwise front faces,
    // and forgets the cached colours and polygon modes.
    void ResetMaterials();
    void SetMaterialColor(GLenum face, GLenum name, Color4f color);
    void SetShininess(GLenum face, float value);
    void SetPolygonMode(GLenum face, GLenum mode);

private:
    struct FaceState {
        std::map<GLenum, Color4f> colors;
        std::optional<float> shininess;
        std::optional<GLenum> polygonMode;
    };
    FaceState& Face(GLenum face) { return face == GL_BACK ? back_ : front_; }

    GLStateTarget& target_;
    std::map<GLenum, bool> enabled_;
    FaceState front_, back_;
};

} // namespace plandor
