/*
 * Turns a laid-out figure into the text of an SVG document by appending elements to one string.
 * Small helpers build the pieces: measures are rounded and trimmed by DecimalText, then wrapped as
 * attributes that start with their own space, so they can be chained straight after an element's
 * name. SVG paints in document order, so the order of the loops in SvgPicture decides what covers
 * what: fills, lines, arrows, marks, then texts. Nothing is kept between calls.
 */
#include "figuremodel/Svg.h"

#include "figuremodel/FigureStyle.h"
#include "words/Words.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace plandor::figure {

std::string DecimalText(double value, int places) {
    // Room for every double's digits.
    std::array<char, 400> digits{};
    // to_chars ignores the locale and writes no terminating null, so the text is built from the
    // range up to `end`.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                              std::chars_format::fixed, places)
                    .ptr;
    std::string text(digits.data(), end);
    // With at least one decimal place the zeros cut here stand after the point: at 3 places 12.5
    // goes from 12.500 to 12.5, and 10 from 10.000 to "10.", whose point is then dropped.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // A small negative value rounds to zero but keeps its sign: -0.0004 at 3 places is -0.000,
    // trimmed to -0.
    return text == "-0" ? "0" : text;
}

namespace {

// Millimetres to a micrometre.
std::string Number(double value) {
    return DecimalText(value, 3);
}

std::string Colour(const Rgb& colour) {
    // Exactly "#", six hex digits and the terminating null, which holds for channels from 0 to
    // 255.
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return hex.data();
}

// The value goes in unescaped, so it must hold no quote, ampersand or "<".
std::string Attribute(std::string_view name, const std::string& value) {
    std::string text(" ");
    text.append(name).append("=\"").append(value).append("\"");
    return text;
}

std::string Stroke(const Rgb& colour, double widthMm) {
    return Attribute("stroke", Colour(colour)) + Attribute("stroke-width", Number(widthMm));
}

// A line's colour, width and dashes as the painter's pen has them: dashes measured in
// millimetres with flat ends, a solid line with round ones.
std::string LineStroke(const FigureSegment& segment) {
    const LineLook look = LookOf(segment);
    std::string stroke = Stroke(look.colour, look.widthMm);
    // A dash length of 0 means a solid line. Round ends would lengthen each dash by the line's
    // width and eat into the gaps.
    if (look.dashMm > 0)
        return stroke + Attribute("stroke-linecap", "butt") +
               Attribute("stroke-dasharray", Number(look.dashMm) + " " + Number(look.gapMm));
    return stroke + Attribute("stroke-linecap", "round");
}

// UTF-8 text as XML character data: its markup characters escaped, and the control characters
// XML forbids replaced, so the document stays well formed whatever a name holds.
std::string XmlText(std::string_view text) {
    std::string xml;
    xml.reserve(text.size());
    // Going byte by byte is sound in UTF-8: the bytes of a multi-byte letter are all 0x80 or
    // above, so none is mistaken for markup.
    for (const char c : text) {
        switch (c) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '"':
            xml += "&quot;";
            break;
        case '\'':
            xml += "&apos;";
            break;
        default:
            // Without the cast, a signed char would make the bytes of accented letters negative,
            // and they would be replaced as control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                xml += "\uFFFD";
            else
                xml += c;
        }
    }
    return xml;
}

} // namespace

std::string SvgPicture(const Figure& figure) {
    // The figure's y goes up, SVG's down.
    const auto x = [](const FigurePoint& point) { return Number(point.x); };
    // In a figure of 70 mm a point at height 20 is written at 50.
    const auto y = [&](const FigurePoint& point) { return Number(figure.sizeMm - point.y); };
    const auto polygon = [&](auto begin, auto end, const std::string& paint) {
        std::string d;
        for (auto corner = begin; corner != end; ++corner)
            d += (corner == begin ? "M" : " L") + x(*corner) + "," + y(*corner);
        return "<path" + Attribute("d", d + " Z") + paint + "/>\n";
    };
    const auto line = [&](const FigurePoint& from, const FigurePoint& to,
                          const std::string& stroke) {
        return "<line" + Attribute("x1", x(from)) + Attribute("y1", y(from)) +
               Attribute("x2", x(to)) + Attribute("y2", y(to)) + stroke + "/>\n";
    };

    // The same number is the width in millimetres and the extent of the viewBox, so one user unit
    // is one millimetre and the figure's coordinates need no scaling.
    const std::string size = Number(figure.sizeMm);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" +
                      Attribute("width", size + "mm") + Attribute("height", size + "mm") +
                      Attribute("viewBox", "0 0 " + size + " " + size) + ">\n" + "<title>" +
                      words::Slovak().Title(figure.solid) + "</title>\n";
    const std::string fill =
        Attribute("fill", Colour(kFillColour)) + Attribute("fill-opacity", Number(kFillOpacity));
    for (const std::vector<FigurePoint>& corners : figure.fills)
        svg += polygon(corners.begin(), corners.end(), fill);
    for (const FigureSegment* segment : LinesInDrawingOrder(figure))
        svg += line(segment->from, segment->to, LineStroke(*segment));
    constexpr Rgb kBlack{0, 0, 0};
    // Flat ends stop the shaft exactly at the tip, where round ones would stick out by half its
    // width.
    for (const FigureArrow& arrow : figure.arrows)
        svg += line(arrow.tail, arrow.tip,
                    Stroke(kBlack, kEdgeWidthMm) + Attribute("stroke-linecap", "butt"));
    for (const FigureArrow& arrow : figure.arrows)
        svg += polygon(arrow.head.begin(), arrow.head.end(), Attribute("fill", Colour(kBlack)));
    for (const FigureMark* mark : MarksInDrawingOrder(figure)) {
        const MarkLook look = LookOf(*mark);
        svg += "<circle" + Attribute("cx", x(mark->at)) + Attribute("cy", y(mark->at)) +
               Attribute("r", Number(look.radiusMm)) + Attribute("fill", Colour(look.colour)) +
               "/>\n";
    }
    // The model placed each text for this font's widths, without kerning; its baseline starts
    // at `origin`. A browser without DejaVu Sans takes its own sans-serif face, not a serif one.
    svg += "<g font-family=\"'DejaVu Sans', sans-serif\"" +
           Attribute("font-size", Number(kLabelSizeMm)) +
           " style=\"font-kerning: none\" xml:space=\"preserve\">\n";
    for (const std::vector<FigureLabel>* texts : {&figure.labels, &figure.notes}) {
        for (const FigureLabel& label : *texts) {
            svg += "<text" + Attribute("x", x(label.origin)) + Attribute("y", y(label.origin)) +
                   Attribute("fill", Colour(TextColour(label))) + ">" + XmlText(label.text) +
                   "</text>\n";
        }
    }
    return svg + "</g>\n</svg>\n";
}

} // namespace plandor::figure
