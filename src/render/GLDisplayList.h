#pragma once

#include <GL/gl.h>

namespace plandor {

// One display list, deleted with this object; create and destroy it with the context
// current.
class GLDisplayList {
public:
    GLDisplayList() : id_(glGenLists(1)) {}
    ~GLDisplayList() { glDeleteLists(id_, 1); }
    GLDisplayList(const GLDisplayList&) = delete;
    GLDisplayList& operator=(const GLDisplayList&) = delete;

    GLuint Id() const { return id_; }

private:
    GLuint id_;
};

// Records into a display list (compile only) for this object's lifetime: the list is closed
// however the recording ends, so a failed build never leaves OpenGL recording.
class GLListRecording {
public:
    explicit GLListRecording(const GLDisplayList& list) { glNewList(list.Id(), GL_COMPILE); }
    ~GLListRecording() { glEndList(); }
    GLListRecording(const GLListRecording&) = delete;
    GLListRecording& operator=(const GLListRecording&) = delete;
};

} // namespace plandor
