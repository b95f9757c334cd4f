#pragma once

#include <functional>

namespace plandor {

// The system's default beep, for a discarded keystroke or a refused step. Tests install a
// sound of their own to count beeps; an empty one restores the system's.
using BeepSound = std::function<void()>;
BeepSound SetBeepSound(BeepSound sound);
void Beep();

} // namespace plandor
