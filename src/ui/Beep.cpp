#include "ui/Beep.h"

#include <QApplication>

#include <utility>

namespace plandor {

namespace {

BeepSound& Sound() {
    static BeepSound sound = QApplication::beep;
    return sound;
}

} // namespace

BeepSound SetBeepSound(BeepSound sound) {
    return std::exchange(Sound(), sound ? std::move(sound) : QApplication::beep);
}

void Beep() {
    Sound()();
}

} // namespace plandor
