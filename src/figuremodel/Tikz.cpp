#include "figuremodel/Tikz.h"

#include "figuremodel/FigureStyle.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace plandor::figure {

namespace {

// Two decimals of a millimetre, without the locale's decimal comma.
std::string Number(double value) {
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed, 2)
                         .ptr;
    return {digits.data(), end};
}

std::string Millimetres(double value) {
    return Number(value) + "mm";
}

std::string RgbText(const Rgb& colour) {
    return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue);
}

std::string LineOptions(const FigureSegment& segment) {
    const bool edge = segment.role == LineRole::CubeEdge;
    std::string options = std::string(edge ? "edge" : "side");
    if (segment.style == LineStyle::Hidden)
        options += ", hidden";
    return options;
}

} // namespace

std::string TikzPicture(const Figure& figure) {
    const FigureFrame frame(figure.bounds, kFigureSizeMm, kFigureSizeMm);
    const auto at = [&](const FigurePoint& point) {
        const FigurePoint placed = frame.Place(point);
        std::string text = "(";
        text.append(Number(placed.x)).append(",").append(Number(placed.y)).append(")");
        return text;
    };
    // One page the picture's size; standalone.cls is not part of the base TeX packages.
    std::string tex = "\\documentclass{article}\n"
                      "\\usepackage[paperwidth=" +
                      Millimetres(kFigureSizeMm) + ", paperheight=" + Millimetres(kFigureSizeMm) +
                      ", margin=0mm]{geometry}\n"
                      "\\usepackage{tikz}\n"
                      "\\pagestyle{empty}\n"
                      "\\definecolor{sectionside}{RGB}{" +
                      RgbText(kSectionColour) +
                      "}\n"
                      "\\definecolor{sectionfill}{RGB}{" +
                      RgbText(kFillColour) +
                      "}\n"
                      "\\begin{document}\n"
                      "\\noindent\n"
                      "\\begin{tikzpicture}[x=1mm, y=1mm, line join=round,\n"
                      "  edge/.style={line width=" +
                      Millimetres(kEdgeWidthMm) +
                      ", line cap=round},\n"
                      "  side/.style={line width=" +
                      Millimetres(kSideWidthMm) +
                      ", line cap=round, draw=sectionside},\n"
                      "  hidden/.style={line cap=butt, dash pattern=on " +
                      Millimetres(kDashMm) + " off " + Millimetres(kDashGapMm) +
                      "},\n"
                      "  tag/.style={inner sep=" +
                      Millimetres(kLabelGapMm) + ", font=\\fontsize{" +
                      Number(kLabelSizeMm * 72.27 / 25.4) + "pt}{1em}\\selectfont}]\n";
    tex += "\\useasboundingbox (0,0) rectangle (" + Number(kFigureSizeMm) + "," +
           Number(kFigureSizeMm) + ");\n";
    for (const std::vector<FigurePoint>& corners : figure.fills) {
        tex += "\\fill[sectionfill, fill opacity=" + Number(kFillOpacity) + "] ";
        for (const FigurePoint& corner : corners)
            tex += at(corner) + " -- ";
        tex += "cycle;\n";
    }
    for (const LineStyle style : {LineStyle::Hidden, LineStyle::Visible}) {
        for (const FigureSegment& segment : figure.segments) {
            if (segment.style == style)
                tex += "\\draw[" + LineOptions(segment) + "] " + at(segment.from) + " -- " +
                       at(segment.to) + ";\n";
        }
    }
    for (const FigureMark& mark : figure.marks) {
        const bool point = mark.role == MarkRole::DefiningPoint;
        tex += "\\fill[" + std::string(point ? "black" : "sectionside") + "] " + at(mark.at) +
               " circle[radius=" + Millimetres(point ? kPointRadiusMm : kVertexRadiusMm) + "];\n";
    }
    // A node's anchor at an angle is the point of its border that way; the label's text lies
    // the opposite way from it.
    for (const FigureLabel& label : figure.labels) {
        const double angle =
            std::atan2(label.direction.y, label.direction.x) * 180 / std::numbers::pi + 180;
        tex += "\\node[tag, anchor=" + Number(angle) + "] at " + at(label.anchor) + " {" +
               label.text + "};\n";
    }
    tex += "\\end{tikzpicture}\n\\end{document}\n";
    return tex;
}

} // namespace plandor::figure
