#include "rez/Report.h"

#include <cstddef>
#include <vector>

#include "rez/Json.h"
#include "section/Cube.h"

namespace plandor::rez {

namespace {

using section::FormatRadical;
using section::FormatRational;
using section::Rational;
using section::Section;
using section::SectionKind;
using section::SectionVertex;

constexpr int approximatePlaces = 4;

std::string Approximate(const Rational& square, char separator) {
    return section::ApproximateSumOfRoots({square}, approximatePlaces, separator);
}

std::string ExactRoot(const Rational& square) {
    return FormatRadical(section::SquareRootOf(square));
}

std::string ExactPerimeter(const Section& section) {
    std::vector<section::Radical> sides;
    for (const Rational& side : section.squaredSides)
        sides.push_back(section::SquareRootOf(side));
    return section::FormatRadicalSum(sides);
}

std::string SlovakPoint(const std::string& label, const section::Point& p) {
    return label + "[" + FormatRational(p.x) + "; " + FormatRational(p.y) + "; " +
           FormatRational(p.z) + "]";
}

} // namespace

std::string TextReport(const Arguments& arguments, const Section& section) {
    const auto& p = arguments.points;
    const auto integer = [](const section::IntegerPoint& q) {
        return section::Point{q.x, q.y, q.z};
    };
    std::string text =
        "Kocka ABCDEFGH s hranou " + section::EdgeLength(arguments.cubeSize).get_str() +
        ", rovina XYZ: " + SlovakPoint("X", integer(p[0])) + ", " +
        SlovakPoint("Y", integer(p[1])) + ", " + SlovakPoint("Z", integer(p[2])) + ".\n";
    text += section.message + "\n";
    if (section.kind == SectionKind::Face)
        text += "Tvar: " + section.shape + "\n";
    const std::vector<std::string> labels = section::SectionVertexNames(section, arguments.points);
    if (!section.vertices.empty())
        text += "Vrcholy:\n";
    for (std::size_t i = 0; i < section.vertices.size(); ++i) {
        const SectionVertex& v = section.vertices[i];
        text += "  " + SlovakPoint(labels[i], v.position) + " – " +
                section::PlaceText(labels[i], v.place) + "\n";
    }
    if (!section.squaredSides.empty())
        text += section.squaredSides.size() == 1 ? "Dĺžka:\n" : "Strany:\n";
    for (std::size_t i = 0; i < section.squaredSides.size(); ++i) {
        const Rational& side = section.squaredSides[i];
        text += "  |" + labels[i] + labels[(i + 1) % labels.size()] + "| = " + ExactRoot(side) +
                " ≈ " + Approximate(side, ',') + "\n";
    }
    if (HasArea(section)) {
        text += "Obsah: S = " + ExactRoot(section.squaredArea) + " ≈ " +
                Approximate(section.squaredArea, ',') + "\n";
        text += "Obvod: o = " + ExactPerimeter(section) + " ≈ " +
                section::ApproximateSumOfRoots(section.squaredSides, approximatePlaces, ',') + "\n";
    }
    return text;
}

namespace {

std::string KindKey(SectionKind kind) {
    switch (kind) {
    case SectionKind::NoPlane:
        return "no-plane";
    case SectionKind::None:
        return "none";
    case SectionKind::Point:
        return "point";
    case SectionKind::Segment:
        return "segment";
    case SectionKind::Face:
        return "face";
    case SectionKind::Polygon:
        break;
    }
    return "polygon";
}

template <typename Item, typename Write>
std::string JsonArray(const std::vector<Item>& items, Write write) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : ", ") + write(items[i], i);
    return text + "]";
}

std::string JsonRational(const Rational& q) {
    return JsonString(FormatRational(q));
}

} // namespace

std::string JsonReport(const Arguments& arguments, const Section& section) {
    const std::vector<section::IntegerPoint> points(arguments.points.begin(),
                                                    arguments.points.end());
    std::string json = "{\"points\": " + JsonArray(points, [](const auto& q, std::size_t) {
                           std::string point = "[";
                           point.append(std::to_string(q.x)).append(", ");
                           point.append(std::to_string(q.y)).append(", ");
                           point.append(std::to_string(q.z)).append("]");
                           return point;
                       });
    json += ", \"cube\": " + std::to_string(arguments.cubeSize);
    json += ", \"section\": {\"kind\": " + JsonString(KindKey(section.kind));
    json += ", \"message\": " + JsonString(section.message);
    if (HasArea(section))
        json += ", \"shape\": " + JsonString(section.shape);
    if (section.kind == SectionKind::Face)
        json += ", \"face\": " + JsonString(section.face);
    const std::vector<Rational> normal(section.normal.begin(), section.normal.end());
    json += ", \"normal\": " +
            JsonArray(normal, [](const Rational& q, std::size_t) { return JsonRational(q); });
    const std::vector<std::string> labels = section::SectionVertexNames(section, arguments.points);
    if (!section.vertices.empty()) {
        json += ", \"vertices\": " +
                JsonArray(section.vertices, [&](const SectionVertex& v, std::size_t i) {
                    std::string vertex = "{\"label\": " + JsonString(labels[i]) +
                                         ", \"x\": " + JsonRational(v.position.x) +
                                         ", \"y\": " + JsonRational(v.position.y) +
                                         ", \"z\": " + JsonRational(v.position.z) +
                                         ", \"at\": " + JsonString(v.place.name);
                    if (v.place.toFirst != 0)
                        vertex += ", \"ratio\": [" + JsonString(v.place.toFirst.get_str()) + ", " +
                                  JsonString(v.place.toSecond.get_str()) + "]";
                    return vertex + "}";
                });
    }
    const auto measure = [](const Rational& square) {
        return "\"exact\": " + JsonString(ExactRoot(square)) +
               ", \"squared\": " + JsonRational(square) +
               ", \"approx\": " + Approximate(square, '.');
    };
    if (!section.squaredSides.empty()) {
        json += ", \"sides\": " +
                JsonArray(section.squaredSides, [&](const Rational& side, std::size_t i) {
                    return "{\"from\": " + JsonString(labels[i]) +
                           ", \"to\": " + JsonString(labels[(i + 1) % labels.size()]) + ", " +
                           measure(side) + "}";
                });
    }
    if (HasArea(section)) {
        json += ", \"area\": {" + measure(section.squaredArea) + "}";
        json += ", \"perimeter\": {\"exact\": " + JsonString(ExactPerimeter(section)) +
                ", \"approx\": " +
                section::ApproximateSumOfRoots(section.squaredSides, approximatePlaces, '.') + "}";
    }
    return json + "}}\n";
}

} // namespace plandor::rez
