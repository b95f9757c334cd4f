#include "web/SceneJson.h"

#include "figuremodel/Svg.h"
#include "rez/Json.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace plandor::web {

namespace {

// The JSON written in one string, piece after piece: the page's core is kept small.
class Writer {
public:
    Writer& operator<<(std::string_view text) {
        out_ += text;
        return *this;
    }
    Writer& operator<<(std::size_t n) { return *this << std::to_string(n); }
    // To a millionth of the solid's units, finer than any picture draws.
    Writer& operator<<(double value) { return *this << figure::DecimalText(value, 6); }
    Writer& operator<<(const section::Point& p) {
        return *this << "[" << exact::ToDouble(p.x) << ", " << exact::ToDouble(p.y) << ", "
                     << exact::ToDouble(p.z) << "]";
    }
    Writer& Name(const std::string& name) { return *this << rez::JsonString(name); }

    // The items in brackets, each written by `write`.
    template <class Items, class Write> Writer& List(const Items& items, const Write& write) {
        *this << "[";
        bool first = true;
        for (const auto& item : items) {
            *this << (first ? "" : ", ");
            write(item);
            first = false;
        }
        return *this << "]";
    }

    std::string Text() && { return std::move(out_); }

private:
    std::string out_;
};

// In the order of the roles.
constexpr std::string_view kLineRoles[] = {"\"edge\"", "\"side\"", "\"construction\"",
                                           "\"continuation\""};
constexpr std::string_view kMarkRoles[] = {"\"given\"", "\"vertex\"", "\"given\"", "\"auxiliary\""};

void Line(Writer& w, const figure::SceneLine& line) {
    w << "{\"role\": " << kLineRoles[static_cast<std::size_t>(line.role)]
      << ", \"from\": " << line.from << ", \"to\": " << line.to
      << ", \"from_step\": " << line.shownFrom << ", \"hidden\": ";
    if (line.hidden)
        w << "[" << std::max(line.hidden->first, -1e9) << ", " << std::min(line.hidden->second, 1e9)
          << "]";
    else
        w << "null";
    w << ", \"name\": ";
    w.Name(line.name) << "}";
}

void Point(Writer& w, const figure::ScenePoint& point) {
    w << "{\"name\": ";
    w.Name(point.name) << ", \"at\": " << point.at
                       << ", \"role\": " << kMarkRoles[static_cast<std::size_t>(point.role)]
                       << ", \"from_step\": " << point.shownFrom << "}";
}

void Solid(Writer& w, const figure::StepScene& scene) {
    const solid::Solid& solid = scene.solid;
    w << "{\"vertices\": ";
    w.List(solid.vertices, [&](const solid::Vertex& vertex) {
        w << "{\"label\": ";
        w.Name(std::string(1, vertex.label)) << ", \"at\": " << vertex.position << "}";
    });
    w << ", \"faces\": ";
    for (std::size_t face = 0; face < solid.faces.size(); ++face) {
        w << (face == 0 ? "[" : ", ") << "{\"cycle\": ";
        w.List(solid.faces[face].cycle,
               [&](solid::VertexId v) { w << static_cast<std::size_t>(v.index); })
            << ", \"normal\": " << scene.faceNormals[face]
            << ", \"seen\": " << (scene.faceSeen[face] ? "true" : "false") << "}";
    }
    w << "], \"edges\": ";
    w.List(solid.edges, [&](const solid::Edge& edge) {
        w << "{\"ends\": [" << static_cast<std::size_t>(edge.from.index) << ", "
          << static_cast<std::size_t>(edge.to.index) << "], \"faces\": [";
        bool first = true;
        for (std::size_t face = 0; face < solid.faces.size(); ++face) {
            const solid::FaceId id{static_cast<int>(face)};
            if (solid::OnFace(solid, id, edge.from) && solid::OnFace(solid, id, edge.to)) {
                w << (first ? "" : ", ") << face;
                first = false;
            }
        }
        w << "]}";
    });
    w << ", \"point\": " << (scene.solidIsPoint ? "true" : "false") << "}";
}

} // namespace

std::string SceneJson(const figure::StepScene& scene) {
    Writer w;
    const auto line = [&](const figure::SceneLine& l) { Line(w, l); };
    const auto point = [&](const figure::ScenePoint& p) { Point(w, p); };
    w << "{\"solid\": ";
    Solid(w, scene);
    w << ", \"steps\": " << scene.steps << ", \"edges\": ";
    w.List(scene.edges, line) << ", \"sides\": ";
    w.List(scene.sides, line) << ", \"lines\": ";
    w.List(scene.lines, line) << ", \"given\": ";
    w.List(scene.given, point) << ", \"vertices\": ";
    w.List(scene.vertices, point) << ", \"found\": ";
    w.List(scene.found, point) << ", \"frame\": ";
    w.List(figure::FramePoints(scene), [&](const section::Point& p) { w << p; }) << "}";
    return std::move(w).Text();
}

} // namespace plandor::web
