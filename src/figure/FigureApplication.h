#pragma once

#include <array>
#include <memory>

class QGuiApplication;

namespace plandor::figure {

// Text on a QPainter needs a QGuiApplication. A command-line program creates one of these on
// the stack before writing its figures and keeps it until the last is written, so Qt starts
// once for all of them.
//
// It starts Qt on the "offscreen" platform unless QT_QPA_PLATFORM names another, so no display
// is needed, and keeps Qt's English notes off the terminal while it runs (see its .cpp). Where an
// application object already exists (the window), it does nothing.
class FigureApplication {
public:
    FigureApplication();
    ~FigureApplication();
    FigureApplication(const FigureApplication&) = delete;
    FigureApplication& operator=(const FigureApplication&) = delete;

private:
    int argc_ = 0;
    std::array<char*, 4> argv_{};
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace plandor::figure
