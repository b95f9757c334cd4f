#pragma once

namespace plandor {

// Reads and drops up to 7 pending OpenGL errors.
void DiscardGLErrors();

// Throws std::runtime_error with the GLU text of the first pending OpenGL error, after
// dropping up to 7 more; does nothing when none is pending.
void CheckGLErrors();

} // namespace plandor
