#include "render/GLErrors.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <stdexcept>
#include <string>

namespace plandor {

void DiscardGLErrors() {
    for (int i = 0; i < 7 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

void CheckGLErrors() {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return;
    DiscardGLErrors();
    const auto* text = reinterpret_cast<const char*>(gluErrorString(error));
    throw std::runtime_error(text ? text : "OpenGL error " + std::to_string(error));
}

} // namespace plandor
