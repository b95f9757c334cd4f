#pragma once

#include "feedback/ScopedReplacement.h"

#include <functional>

namespace plandor {

// The beep for a discarded keystroke or a refused step. Silent until the application installs
// the system's beep; tests install a sound of their own to count beeps.
using BeepSound = std::function<void()>;

class ScopedBeepSound : ScopedReplacement<BeepSound> {
public:
    explicit ScopedBeepSound(BeepSound sound);
};

void Beep();

} // namespace plandor
