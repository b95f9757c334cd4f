#pragma once

#include <optional>
#include <string>

namespace plandor::figure {

// Tikz is the picture alone, for a LaTeX document's \input; Tex a whole worksheet document;
// Steps the construction step by step, a PDF page for each step.
enum class FigureFormat { Svg, Pdf, Png, Tikz, Tex, Steps };

// Whether Qt paints the format; SVG, TikZ and LaTeX are text written without it.
constexpr bool IsPainted(FigureFormat format) {
    return format != FigureFormat::Svg && format != FigureFormat::Tikz &&
           format != FigureFormat::Tex;
}

// The resolutions a PNG may be asked for; the figure is 10 cm × 10 cm, so 300 dpi gives
// 1181 × 1181 pixels and the largest stays a reasonable image.
inline constexpr int kMinDpi = 10;
inline constexpr int kMaxDpi = 1200;

// How a figure of an answer is drawn.
struct FigureRequest {
    bool solution = false; // the section drawn in, and the answer on a worksheet
    int dpi = 300;         // a PNG's resolution
};

// The Slovak sentence saying that `dpi` is out of range, or nothing.
[[nodiscard]] std::optional<std::string> DpiError(int dpi);

} // namespace plandor::figure
