/*
 * Turns one finished answer into a plain Slovak text or a JSON object that ends with a newline.
 * Both take the task sentence, the vertex lines and the side lines from the same helpers, so their
 * wording agrees. Points stay in the problem's internal frame until the moment they are printed,
 * when Written converts them to the frame the problem is stated in. The JSON is put together by
 * hand, so the helpers differ in whether they return a complete value or a run of members to
 * append to an open object, and the order of the appends decides the nesting.
 */
#include "report/Report.h"

#include <cstddef>
#include <variant>
#include <vector>

#include "answer/ConstructionText.h"
#include "answer/Format.h"
#include "report/Json.h"
#include "section/Cube.h"
#include "section/Radical.h"
#include "task/Origin.h"
#include "task/ReadPlace.h"
#include "words/Words.h"

namespace plandor::report {

namespace {

using answer::Answer;
using answer::Measure;
using answer::Minus;
using answer::NamedSide;
using answer::NamedVertex;
using section::Rational;
using section::SectionKind;

} // namespace

// Replaces each typeset minus by a hyphen-minus, so "−3" becomes "-3". The sign takes more than
// one byte in UTF-8, which is why its full size is cut out rather than one character.
std::string AsciiMinus(std::string text) {
    static constexpr std::string_view typeset = "−";
    // The search starts from the beginning on each pass; it ends because the replacement does not
    // contain the sign searched for.
    for (std::size_t at; (at = text.find(typeset)) != std::string::npos;)
        text.replace(at, typeset.size(), "-");
    return text;
}

namespace {

// The point's coordinates in the frame the problem writes them in.
section::Point Written(const section::Point& p, const section::Problem& problem) {
    // The solid is dereferenced without a test, so a problem must have one before any report is
    // made of it.
    return task::Written(p, problem.origin, *problem.solid);
}

// A terminal's answer is pasted into shells and programs: hyphen-minus. Coordinates are
// multiples of the edge's letter when it has one.
std::string Named(const std::string& name, const section::Point& p,
                  const section::Problem& problem) {
    // Expects the point unconverted, as the problem or the answer stores it; converting it
    // beforehand would apply the change of frame twice.
    return name + answer::FormatPoint(Written(p, problem), Minus::Ascii, problem.edgeName);
}

// The lines of the answer that the text and the JSON both give, written once.
std::string TaskText(const section::Problem& problem) {
    const std::string& unit = problem.edgeName;
    const solid::Solid& solid = *problem.solid;
    const auto length = [&](std::size_t i) { return section::FormatRational(solid.size[i], unit); };
    // A cuboid lists its three sizes, taken in the order AB, AD, AE. A cube with an edge letter is
    // named by the letter alone, and its size is printed only when there is no letter.
    std::string text =
        (solid.kind == solid::SolidKind::Cuboid
             ? "Kváder ABCDEFGH s hranami |AB| = " + length(0) + ", |AD| = " + length(1) +
                   ", |AE| = " + length(2)
             : "Kocka ABCDEFGH s hranou " +
                   (unit.empty() ? exact::ToString(solid.size[0]) : unit)) +
        (problem.origin == section::Origin::VertexA ? ", počiatok súradníc vo vrchole A" : "") +
        ", rovina " + problem.names[0] + problem.names[1] + problem.names[2] + ": ";
    // A task given by places states them as the teacher reads them, then where they are.
    if (const auto given = task::GivenPointsOf(problem))
        text += AsciiMinus(words::Slovak().PlaceSentences(*given, unit, solid.kind)) +
                ".\nZadané body: ";
    // The names run parallel to the points; the first three have already been used above to name
    // the plane.
    for (std::size_t i = 0; i < problem.points.size(); ++i)
        text += (i > 0 ? ", " : "") + Named(problem.names[i], problem.points[i], problem);
    return text + ".";
}

// Also supplies the "text" member of each vertex in the JSON, so a change of wording here shows in
// both outputs.
std::string VertexText(const NamedVertex& v, const section::Problem& problem) {
    return Named(v.name, v.position, problem) + " – " + answer::PlaceText(v, *problem.solid);
}

// A side from K to L starts as "|KL| = ", followed by its length and where it lies. JsonReport
// reuses the line as the side's "text".
std::string SideText(const NamedSide& side) {
    return "|" + side.from + side.to + "| = " + answer::MeasureText(side.length) + " – " +
           answer::SidePlaceText(side);
}

} // namespace

// Only the task and the message are unconditional. Each later part is printed when the answer
// holds it, so a section without vertices, sides or area gets no empty headings.
std::string TextReport(const Answer& answer) {
    std::string text = TaskText(answer.problem) + "\n" + answer.message + "\n";
    // The shape has its own line only when the area names a face; JsonReport, by contrast, writes
    // the shape with every area.
    if (answer.area && answer.area->face)
        text += "Tvar: " + answer.area->shape + "\n";
    if (!answer.vertices.empty())
        text += "Vrcholy:\n";
    for (const NamedVertex& v : answer.vertices)
        text += "  " + VertexText(v, answer.problem) + "\n";
    // A single side is headed as a length, two or more as sides.
    if (!answer.sides.empty())
        text += answer.sides.size() == 1 ? "Dĺžka:\n" : "Strany:\n";
    for (const NamedSide& side : answer.sides)
        text += "  " + SideText(side) + "\n";
    if (answer.area) {
        text += "Obsah: S = " + answer::MeasureText(answer.area->area) + "\n";
        text += "Obvod: o = " + answer::MeasureText(answer.area->perimeter) + "\n";
    }
    // The construction is the last part of the text, so returning here leaves out nothing else.
    // Anything added after it would be skipped for answers without one.
    if (!answer.construction)
        return text;
    text += words::Slovak().ConstructionHeading() + "\n";
    for (const std::string& line : answer::ConstructionLines(answer))
        text += "  " + line + "\n";
    return text;
}

namespace {

// These keys are part of the output that programs read, so renaming one breaks its readers.
// Polygon leaves the switch to reach the final return, and with no default label a compiler can
// warn when a new kind is not handled.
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

// The writer must return finished JSON as a std::string, since items are neither quoted nor
// escaped here. An empty vector gives "[]".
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

// With the measure as the text answer writes it, in multiples of the edge's letter.
std::string JsonMeasure(const Measure& measure, const Rational* squared) {
    // The square is passed by pointer so that it can be absent: a side's length and the area pass
    // theirs, while the perimeter passes null and gets no "squared" member.
    std::string json = "{\"exact\": " + JsonString(measure.exact);
    if (squared != nullptr)
        json += ", \"squared\": " + JsonRational(*squared);
    // The approximation goes in without quotes, so it must already read as a JSON number, with a
    // decimal point and not a comma.
    return json + ", \"approx\": " + measure.approx +
           ", \"text\": " + JsonString(answer::MeasureText(measure)) + "}";
}

// Returns members, not a complete value: the text begins with a comma and must follow another
// member of an object the caller closes. It converts the point itself, so callers pass it
// unconverted.
std::string JsonPointAt(const section::Point& point, const section::Problem& problem) {
    const section::Point p = Written(point, problem);
    return ", \"x\": " + JsonRational(p.x) + ", \"y\": " + JsonRational(p.y) +
           ", \"z\": " + JsonRational(p.z);
}

// The cube's edge as a number, as it always was; a fraction as its exact string; none for
// another solid, which "solid" describes.
std::string JsonCube(const section::Problem& problem) {
    if (problem.solid->kind != solid::SolidKind::Cube)
        return "null";
    const section::Rational edge = section::SignedEdge(problem);
    // An edge of 3 becomes the bare number 3 and one of 5/2 the string "5/2", so readers have to
    // accept either type.
    return exact::Denominator(edge) == 1 ? exact::ToString(edge) : JsonRational(edge);
}

// The solid by its table: its kind, labels, edges and faces, and its vertices in the frame every
// coordinate of the answer is written in.
std::string JsonSolid(const section::Problem& problem) {
    const solid::Solid& solid = *problem.solid;
    std::vector<std::string> edges, faces;
    // An id is the position in the solid's table, so edges, and faces and vertices below, come out
    // in table order.
    for (std::size_t e = 0; e < solid.edges.size(); ++e)
        edges.push_back(solid::EdgeName(solid, {static_cast<int>(e)}));
    for (std::size_t f = 0; f < solid.faces.size(); ++f)
        faces.push_back(solid::FaceName(solid, {static_cast<int>(f)}));
    std::string vertices;
    for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
        const solid::VertexId id{static_cast<int>(v)};
        // The label has to come first, because the coordinates appended after it start with a
        // comma.
        vertices += (v == 0 ? "{\"label\": " : ", {\"label\": ") +
                    JsonString(solid::VertexName(solid, id)) +
                    JsonPointAt(solid::Position(solid, id), problem) + "}";
    }
    // Wrapped in std::string because the next operand is a plain character pointer, and two of
    // those cannot be added.
    return std::string("{\"kind\": ") +
           (solid.kind == solid::SolidKind::Cuboid ? "\"cuboid\"" : "\"cube\"") +
           ", \"label\": " + JsonString(solid::Label(solid)) +
           ", \"edges\": " + JsonStrings(edges) + ", \"faces\": " + JsonStrings(faces) +
           ", \"vertices\": [" + vertices + "], \"frame\": {\"kind\": \"cartesian\"}}";
}

// Brings the three kinds of step to one layout: the rule, its plane, the two names it starts from
// and what it gives. A join or a parallel gives a line by name only; a meet gives a point with its
// coordinates. Here "gives" is already JSON and is inserted as it is, while the other texts are
// quoted at the end.
std::string JsonStep(const construction::Step& step, std::size_t n, const std::string& text,
                     const section::Problem& problem) {
    std::string rule, plane, gives;
    std::vector<std::string> of;
    if (const auto* join = std::get_if<construction::Join>(&step)) {
        rule = "join";
        plane = join->plane;
        of = {join->points[0], join->points[1]};
        gives = "{\"line\": " + JsonString(join->line.name) + "}";
    } else if (const auto* parallel = std::get_if<construction::Parallel>(&step)) {
        rule = "parallel";
        plane = parallel->plane;
        of = {parallel->point, parallel->to};
        gives = "{\"line\": " + JsonString(parallel->line.name) + "}";
    } else {
        // Taken as the last remaining kind: if another were added to the variant, std::get would
        // throw here until it had a branch of its own.
        const auto& meet = std::get<construction::Meet>(step);
        rule = "meet";
        plane = meet.plane;
        of = {meet.lines[0], meet.lines[1]};
        gives = "{\"point\": " + JsonString(meet.point.name) +
                JsonPointAt(meet.point.position, problem) + "}";
    }
    return "{\"n\": " + std::to_string(n) + ", \"rule\": " + JsonString(rule) +
           ", \"plane\": " + JsonString(plane) + ", \"of\": " + JsonStrings(of) +
           ", \"gives\": " + gives + ", \"text\": " + JsonString(text) + "}";
}

// The steps with their lines of the text answer, or why there are none.
std::string JsonConstruction(const Answer& answer) {
    // The optional must hold a value, which JsonReport checks before calling. A null result means
    // that the steps were not constructed, and the conclusion then serves as the reason.
    const auto* constructed = std::get_if<construction::Constructed>(&*answer.construction);
    if (constructed == nullptr) {
        return "{\"available\": false, \"reason\": " +
               JsonString(answer::ConstructionConclusion(answer)) + "}";
    }
    // Line i must belong to step i, so there have to be at least as many lines as steps. The
    // number written out is i + 1, counting from 1.
    const std::vector<std::string> lines = answer::ConstructionStepLines(answer);
    std::string steps = "[";
    for (std::size_t i = 0; i < constructed->steps.size(); ++i)
        steps +=
            (i == 0 ? "" : ", ") + JsonStep(constructed->steps[i], i + 1, lines[i], answer.problem);
    std::vector<std::string> section;
    for (const construction::NamedPoint& vertex : constructed->section)
        section.push_back(vertex.name);
    // The bracket opened for the steps is closed by the literal that follows them.
    return "{\"available\": true, \"reason\": null, \"steps\": " + steps +
           "], \"section\": " + JsonStrings(section) +
           ", \"conclusion\": " + JsonString(answer::ConstructionConclusion(answer)) + "}";
}

} // namespace

std::string JsonReport(const Answer& answer) {
    const section::Problem& problem = answer.problem;
    // Exact strings, as every other exact value: a program reads a whole coordinate and a
    // fraction alike.
    std::vector<section::Point> points;
    // These converted copies serve only the "points" array. The "given" entries below start again
    // from the problem's own points, because their helpers convert for themselves.
    for (const section::Point& p : problem.points)
        points.push_back(Written(p, problem));
    std::string json = "{\"points\": " + JsonArray(points, [](const section::Point& q) {
                           return JsonStrings({answer::FormatNumber(q.x, Minus::Ascii),
                                               answer::FormatNumber(q.y, Minus::Ascii),
                                               answer::FormatNumber(q.z, Minus::Ascii)});
                       });
    json += ", \"given\": [";
    for (std::size_t i = 0; i < problem.points.size(); ++i) {
        // Places run parallel to the points as well; an empty one is written as null, so the
        // member is present for every point.
        const std::string& place = problem.places[i];
        json += (i == 0 ? "" : ", ") + std::string("{\"label\": ") + JsonString(problem.names[i]) +
                JsonPointAt(problem.points[i], problem) +
                ", \"place\": " + (place.empty() ? "null" : JsonString(place)) +
                ", \"text\": " + JsonString(Named(problem.names[i], problem.points[i], problem)) +
                "}";
    }
    json += "]";
    json += ", \"task\": " + JsonString(TaskText(problem));
    json += ", \"cube\": " + JsonCube(problem);
    json += ", \"solid\": " + JsonSolid(problem);
    // With an edge's letter every coordinate and length is a multiple of it, an area of its
    // square, and the cube's size is 1.
    json += ", \"unit\": " + (problem.edgeName.empty() ? "null" : JsonString(problem.edgeName));
    // Coordinates and the normal from A say so; from the centre the answer is as it always was.
    if (problem.origin == section::Origin::VertexA)
        json += ", \"origin\": \"A\"";
    // This object stays open through all the optional members below, down to the lone closing
    // brace before the construction. A member appended in between belongs to the section, not to
    // the whole report.
    json += ", \"section\": {\"kind\": " + JsonString(KindKey(answer.kind));
    json += ", \"message\": " + JsonString(answer.message);
    if (answer.area) {
        json += ", \"shape\": " + JsonString(answer.area->shape);
        if (answer.area->face)
            json += ", \"face\": " + JsonString(*answer.area->face);
    }
    // The normal is a direction, not a position, so it goes through WrittenDirection rather than
    // the conversion used for points. It is written for every kind of section, even when there is
    // no plane.
    const section::Point turned = task::WrittenDirection(
        {answer.normal[0], answer.normal[1], answer.normal[2]}, problem.origin);
    const std::vector<Rational> normal{turned.x, turned.y, turned.z};
    json += ", \"normal\": " + JsonArray(normal, JsonRational);
    // With no vertices the member is left out rather than written as an empty array, and the same
    // holds for the sides; readers must allow for a missing key.
    if (!answer.vertices.empty()) {
        json += ", \"vertices\": " + JsonArray(answer.vertices, [&](const NamedVertex& v) {
                    std::string vertex =
                        "{\"label\": " + JsonString(v.name) + JsonPointAt(v.position, problem) +
                        ", \"at\": " + JsonString(section::PlaceName(*problem.solid, v.place));
                    // Only a vertex inside an edge has a ratio. Parts 1 and 2 are written as the
                    // strings "1" and "2", the one towards the edge's first end leading.
                    if (const auto* inside = std::get_if<section::InsideEdge>(&v.place))
                        vertex += ", \"ratio\": [" + JsonString(exact::ToString(inside->toFirst)) +
                                  ", " + JsonString(exact::ToString(inside->toSecond)) + "]";
                    return vertex + ", \"text\": " + JsonString(VertexText(v, problem)) + "}";
                });
    }
    if (!answer.sides.empty()) {
        json += ", \"sides\": " + JsonArray(answer.sides, [](const NamedSide& side) {
                    std::string text = "{\"from\": " + JsonString(side.from) +
                                       ", \"to\": " + JsonString(side.to) +
                                       ", \"face\": " + JsonString(side.face);
                    // The edge is named only for a side that has one; the face is always given.
                    if (!side.edge.empty())
                        text += ", \"edge\": " + JsonString(side.edge);
                    return text + ", \"length\": " + JsonMeasure(side.length, &side.squaredLength) +
                           ", \"text\": " + JsonString(SideText(side)) + "}";
                });
    }
    if (answer.area) {
        json += ", \"area\": " + JsonMeasure(answer.area->area, &answer.area->squaredArea);
        json += ", \"perimeter\": " + JsonMeasure(answer.area->perimeter, nullptr);
    }
    // Closes the section, so the construction becomes a member of the whole report beside it.
    json += "}";
    // A missing "construction" means the answer carries none, which differs from one present with
    // "available" false and a reason.
    if (answer.construction)
        json += ", \"construction\": " + JsonConstruction(answer);
    return json + "}\n";
}

} // namespace plandor::report
