#pragma once

#include "scene/Vector.h"

#include <ostream>

namespace plandor {

// The scene's vectors in failure messages, rather than as bytes.
inline std::ostream& operator<<(std::ostream& os, Vec3f v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline std::ostream& operator<<(std::ostream& os, Vec4f v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

} // namespace plandor
