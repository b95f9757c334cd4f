#pragma once

namespace plandor {

// Masks every floating-point exception for the whole run, so faulty results become
// infinities or NaNs instead of signals.
void MaskFloatingPointExceptions();

} // namespace plandor
