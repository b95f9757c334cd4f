#include "figuremodel/Tikz.h"

#include "figuremodel/FigureStyle.h"

#include <charconv>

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

// A label's text as TeX reads it: the typeset minus and the ellipsis as TeX writes them; letters
// with Slovak accents are left to LaTeX's UTF-8 input.
std::string TexText(const std::string& text) {
    std::string tex;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\u2212") == 0) {
            tex += "$-$";
            i += 2;
        } else if (text.compare(i, 3, "\u2026") == 0) {
            tex += "\\ldots{}";
            i += 2;
        } else {
            tex += text[i];
        }
    }
    return tex;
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
    const auto at = [&](const FigurePoint& point) {
        std::string text = "(";
        text.append(Number(point.x)).append(",").append(Number(point.y)).append(")");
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
    for (const FigureArrow& arrow : figure.arrows) {
        tex += "\\draw[edge] " + at(arrow.tail) + " -- " + at(arrow.tip) + ";\n";
        tex += "\\fill " + at(arrow.head[0]) + " -- " + at(arrow.head[1]) + " -- " +
               at(arrow.head[2]) + " -- cycle;\n";
    }
    for (const FigureMark& mark : figure.marks) {
        const bool vertex = mark.role == MarkRole::SectionVertex;
        tex += "\\fill[" + std::string(vertex ? "sectionside" : "black") + "] " + at(mark.at) +
               " circle[radius=" + Millimetres(vertex ? kVertexRadiusMm : kPointRadiusMm) + "];\n";
    }
    // TeX's letters are narrower than the model's: each text is centred in its box, on its
    // baseline.
    for (const std::vector<FigureLabel>* texts : {&figure.labels, &figure.notes}) {
        for (const FigureLabel& label : *texts) {
            tex += "\\node[tag, inner sep=0, anchor=base] at " +
                   at({(label.box.left + label.box.right) / 2, label.origin.y}) + " {" +
                   TexText(label.text) + "};\n";
        }
    }
    tex += "\\end{tikzpicture}\n\\end{document}\n";
    return tex;
}

} // namespace plandor::figure
