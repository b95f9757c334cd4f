#pragma once

#include "section/Section.h"

#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace plandor::figure {

enum class FigureFormat { Svg, Pdf, Png, Tikz };

// The resolutions a PNG may be asked for; the figure is 10 cm × 10 cm, so 300 dpi gives
// 1181 × 1181 pixels and the largest stays a reasonable image.
inline constexpr int kMinDpi = 10;
inline constexpr int kMaxDpi = 1200;

struct FigureRequest {
    std::array<section::IntegerPoint, 3> points;
    std::int32_t cubeSize = 4;
    bool solution = false;
    int dpi = 300;
};

// Writes the figure to a temporary file beside `path` and renames it over `path`; nothing
// half-written is left.
// Returns an empty string on success, otherwise a Slovak message naming the file.
std::string WriteFigure(const section::Section& section, const FigureRequest& request,
                        FigureFormat format, const std::string& path);

// Text on a QPainter needs a QGuiApplication. A command-line program creates one of these on
// the stack before writing its figures and keeps it until the last is written:
//
//     const plandor::figure::FigureApplication application;
//     const std::string error = plandor::figure::WriteFigure(section, request, format, path);
//
// It starts Qt on the "offscreen" platform unless QT_QPA_PLATFORM names another, so no display
// is needed. Where an application object already exists (the window), it does nothing.
// WriteFigure makes its own when none exists, so this only saves starting Qt once per figure.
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
