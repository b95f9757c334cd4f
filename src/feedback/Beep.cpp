/*
 * Plays whichever sound is installed in one shared slot, which starts out silent.
 */
#include "feedback/Beep.h"

#include <utility>

namespace plandor {

namespace {

void Silence() {}

BeepSound& Sound() {
    static BeepSound sound = Silence;
    return sound;
}

} // namespace

// An empty function becomes Silence, because calling an empty std::function throws.
ScopedBeepSound::ScopedBeepSound(BeepSound sound)
    : ScopedReplacement(Sound(), sound ? std::move(sound) : Silence) {}

void Beep() {
    Sound()();
}

} // namespace plandor
