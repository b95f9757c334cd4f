#pragma once

#include <QImage>

#include <GL/gl.h>

namespace plandor {

// One 2D texture object, deleted with this object; create, use and destroy it with the
// context current.
class GLTexture {
public:
    GLTexture() { glGenTextures(1, &id_); }
    ~GLTexture() { glDeleteTextures(1, &id_); }
    GLTexture(const GLTexture&) = delete;
    GLTexture& operator=(const GLTexture&) = delete;

    // Binds the texture holding `image` (RGBA, premultiplied, rows bottom first, sides powers
    // of two), uploading it only when it is not the image uploaded last.
    void Bind(const QImage& image);

private:
    GLuint id_ = 0;
    qint64 uploaded_ = 0; // the uploaded image's cache key; 0 for none
};

} // namespace plandor
