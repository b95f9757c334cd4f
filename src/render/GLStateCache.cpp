/*
 * Remembers the last value sent for each capability and each face, and passes a call on to the
 * target only when the value is new or not known. Another path that changes the same OpenGL state
 * goes unnoticed here until Forget is called.
 */
#include "render/GLStateCache.h"

namespace plandor {

void GLStateCache::Forget() {
    enabled_.clear();
    front_ = {};
    back_ = {};
}

void GLStateCache::SetEnabled(GLenum capability, bool on) {
    const auto known = enabled_.find(capability);
    if (known != enabled_.end() && known->second == on)
        return;
    enabled_[capability] = on;
    target_.Enable(capability, on);
}

void GLStateCache::ResetMaterials() {
    target_.MaterialColor(GL_FRONT_AND_BACK, GL_AMBIENT, {0.2f, 0.2f, 0.2f, 1});
    target_.MaterialColor(GL_FRONT_AND_BACK, GL_DIFFUSE, {0.8f, 0.8f, 0.8f, 1});
    target_.MaterialColor(GL_FRONT_AND_BACK, GL_SPECULAR, {0, 0, 0, 1});
    target_.MaterialColor(GL_FRONT_AND_BACK, GL_EMISSION, {0, 0, 0, 1});
    target_.Shininess(GL_FRONT_AND_BACK, 0);
    // Emptied, not filled with the values just sent, so the next setting for either face goes out
    // even if it equals the default.
    front_ = {};
    back_ = {};
    target_.FrontFace(GL_CCW);
}

void GLStateCache::SetMaterialColor(GLenum face, GLenum name, Color4f color) {
    auto& colors = Face(face).colors;
    const auto known = colors.find(name);
    if (known != colors.end() && known->second == color)
        return;
    colors[name] = color;
    target_.MaterialColor(face, name, color);
}

void GLStateCache::SetShininess(GLenum face, float value) {
    std::optional<float>& known = Face(face).shininess;
    // An empty optional equals no value, so a first shininess of 0 is still sent.
    if (known == value)
        return;
    known = value;
    target_.Shininess(face, value);
}

void GLStateCache::SetPolygonMode(GLenum face, GLenum mode) {
    std::optional<GLenum>& known = Face(face).polygonMode;
    if (known == mode)
        return;
    known = mode;
    target_.PolygonMode(face, mode);
}

} // namespace plandor
