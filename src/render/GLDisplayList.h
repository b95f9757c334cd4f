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

} // namespace plandor
