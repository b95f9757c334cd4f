#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

class QGuiApplication;

namespace plandor::figure {

// Text on a QPainter needs a QGuiApplication. A command-line program creates one of these on
// the stack before writing its figures and keeps it until the last is written, so Qt starts
// once for all of them.
//
// It starts Qt on the "offscreen" platform unless QT_QPA_PLATFORM names another, so no display
// is needed, and keeps Qt's English notes off the terminal while it runs (see its .cpp). Where an
// application object already exists (the window), it does nothing.
//
// A platform QT_QPA_PLATFORM names but Qt cannot start (a typo, X11 without a display) would stop
// the whole program inside Qt. Qt then starts on "offscreen" instead, only so the program lives
// on; nothing is painted there, since the user asked for another platform, and Failure() says why.
class FigureApplication {
public:
    FigureApplication();
    ~FigureApplication();
    FigureApplication(const FigureApplication&) = delete;
    FigureApplication& operator=(const FigureApplication&) = delete;

    // Why nothing can be painted, in Slovak, for the end of a message; nothing when Qt runs as
    // asked. Those made while another runs share its answer.
    [[nodiscard]] std::optional<std::string> Failure() const;

private:
    int argc_ = 0;
    std::array<char*, 4> argv_{};
    std::string platforms_; // the -platform value handed to Qt
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace plandor::figure
