#include "rez/Report.h"

#include <cstddef>
#include <vector>

#include "answer/Format.h"
#include "rez/Json.h"
#include "section/Cube.h"

namespace plandor::rez {

namespace {

using answer::Answer;
using answer::Measure;
using answer::Minus;
using answer::NamedSide;
using answer::NamedVertex;
using section::Rational;
using section::SectionKind;

// A terminal's answer is pasted into shells and programs: hyphen-minus.
std::string Named(const std::string& name, const section::Point& p) {
    return name + answer::FormatPoint(p, Minus::Ascii);
}

} // namespace

std::string TextReport(const Answer& answer) {
    const section::Problem& problem = answer.problem;
    std::string text = "Kocka ABCDEFGH s hranou " +
                       section::EdgeLength(problem.cubeSize).get_str() + ", rovina " +
                       problem.names[0] + problem.names[1] + problem.names[2] + ": ";
    for (std::size_t i = 0; i < problem.points.size(); ++i)
        text += (i > 0 ? ", " : "") + Named(problem.names[i], section::ToPoint(problem.points[i]));
    text += ".\n" + answer.message + "\n";
    if (answer.area && answer.area->face)
        text += "Tvar: " + answer.area->shape + "\n";
    if (!answer.vertices.empty())
        text += "Vrcholy:\n";
    for (const NamedVertex& v : answer.vertices)
        text += "  " + Named(v.name, v.position) + " – " + answer::PlaceText(v) + "\n";
    if (!answer.sides.empty())
        text += answer.sides.size() == 1 ? "Dĺžka:\n" : "Strany:\n";
    for (const NamedSide& side : answer.sides) {
        text += "  |" + side.from + side.to + "| = " + answer::MeasureText(side.length) + " – " +
                answer::SidePlaceText(side) + "\n";
    }
    if (answer.area) {
        text += "Obsah: S = " + answer::MeasureText(answer.area->area) + "\n";
        text += "Obvod: o = " + answer::MeasureText(answer.area->perimeter) + "\n";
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
        text += (i == 0 ? "" : ", ") + write(items[i]);
    return text + "]";
}

// Exact numbers for programs: a hyphen-minus and a fraction's slash.
std::string JsonRational(const Rational& q) {
    return JsonString(answer::FormatNumber(q, Minus::Ascii));
}

std::string JsonMeasure(const Measure& measure, const Rational* squared) {
    std::string json = "{\"exact\": " + JsonString(measure.exact);
    if (squared != nullptr)
        json += ", \"squared\": " + JsonRational(*squared);
    return json + ", \"approx\": " + measure.approx + "}";
}

} // namespace

std::string JsonReport(const Answer& answer) {
    const section::Problem& problem = answer.problem;
    const std::vector<section::IntegerPoint> points(problem.points.begin(), problem.points.end());
    std::string json = "{\"points\": " + JsonArray(points, [](const section::IntegerPoint& q) {
                           return "[" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " +
                                  std::to_string(q.z) + "]";
                       });
    json += ", \"cube\": " + std::to_string(problem.cubeSize);
    json += ", \"section\": {\"kind\": " + JsonString(KindKey(answer.kind));
    json += ", \"message\": " + JsonString(answer.message);
    if (answer.area) {
        json += ", \"shape\": " + JsonString(answer.area->shape);
        if (answer.area->face)
            json += ", \"face\": " + JsonString(*answer.area->face);
    }
    const std::vector<Rational> normal(answer.normal.begin(), answer.normal.end());
    json += ", \"normal\": " + JsonArray(normal, JsonRational);
    if (!answer.vertices.empty()) {
        json += ", \"vertices\": " + JsonArray(answer.vertices, [](const NamedVertex& v) {
                    std::string vertex = "{\"label\": " + JsonString(v.name) +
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
    if (!answer.sides.empty()) {
        json += ", \"sides\": " + JsonArray(answer.sides, [](const NamedSide& side) {
                    std::string text = "{\"from\": " + JsonString(side.from) +
                                       ", \"to\": " + JsonString(side.to) +
                                       ", \"face\": " + JsonString(side.face);
                    if (!side.edge.empty())
                        text += ", \"edge\": " + JsonString(side.edge);
                    return text + ", \"length\": " + JsonMeasure(side.length, &side.squaredLength) +
                           "}";
                });
    }
    if (answer.area) {
        json += ", \"area\": " + JsonMeasure(answer.area->area, &answer.area->squaredArea);
        json += ", \"perimeter\": " + JsonMeasure(answer.area->perimeter, nullptr);
    }
    return json + "}}\n";
}

} // namespace plandor::rez
