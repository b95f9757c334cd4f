#include "web/SceneJson.h"

#include "figuremodel/Svg.h"
#include "rez/Json.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace plandor::web {

namespace {

using figure::LineRole;
using figure::MarkRole;

// To a millionth of the solid's units, finer than any picture draws.
std::string Number(double value) {
    return figure::DecimalText(value, 6);
}

std::string Coordinates(const section::Point& p) {
    return "[" + Number(exact::ToDouble(p.x)) + ", " + Number(exact::ToDouble(p.y)) + ", " +
           Number(exact::ToDouble(p.z)) + "]";
}

template <class Item, class Write>
std::string List(const std::vector<Item>& items, const Write& write) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i > 0 ? ", " : "") + write(items[i]);
    return text + "]";
}

std::string Quoted(const std::string& text) {
    return rez::JsonString(text);
}

const char* RoleName(LineRole role) {
    switch (role) {
    case LineRole::SolidEdge:
        return "edge";
    case LineRole::SectionSide:
        return "side";
    case LineRole::ConstructionLine:
        return "construction";
    case LineRole::EdgeExtension:
        break;
    }
    return "continuation";
}

const char* RoleName(MarkRole role) {
    switch (role) {
    case MarkRole::DefiningPoint:
    case MarkRole::SolidPoint:
        return "given";
    case MarkRole::SectionVertex:
        return "vertex";
    case MarkRole::AuxiliaryPoint:
        break;
    }
    return "auxiliary";
}

std::string Line(const figure::SceneLine& line) {
    const std::string hidden = line.hidden
                                   ? "[" + Number(std::max(line.hidden->first, -1e9)) + ", " +
                                         Number(std::min(line.hidden->second, 1e9)) + "]"
                                   : "null";
    return std::string("{\"role\": ") + Quoted(RoleName(line.role)) +
           ", \"from\": " + Coordinates(line.from) + ", \"to\": " + Coordinates(line.to) +
           ", \"from_step\": " + std::to_string(line.shownFrom) + ", \"hidden\": " + hidden +
           ", \"name\": " + Quoted(line.name) + "}";
}

std::string Point(const figure::ScenePoint& point) {
    return "{\"name\": " + Quoted(point.name) + ", \"at\": " + Coordinates(point.at) +
           ", \"role\": " + Quoted(RoleName(point.role)) +
           ", \"from_step\": " + std::to_string(point.shownFrom) + "}";
}

std::string Solid(const figure::StepScene& scene) {
    const solid::Solid& solid = scene.solid;
    std::string vertices = List(solid.vertices, [](const solid::Vertex& vertex) {
        return "{\"label\": " + Quoted(std::string(1, vertex.label)) +
               ", \"at\": " + Coordinates(vertex.position) + "}";
    });
    std::vector<std::size_t> faceIndices(solid.faces.size());
    for (std::size_t i = 0; i < faceIndices.size(); ++i)
        faceIndices[i] = i;
    const std::string faces = List(faceIndices, [&](std::size_t face) {
        return "{\"cycle\": " +
               List(solid.faces[face].cycle,
                    [](solid::VertexId v) { return std::to_string(v.index); }) +
               ", \"normal\": " + Coordinates(scene.faceNormals[face]) +
               ", \"seen\": " + (scene.faceSeen[face] ? "true" : "false") + "}";
    });
    const std::string edges = List(solid.edges, [&](const solid::Edge& edge) {
        std::vector<std::size_t> at;
        for (std::size_t face = 0; face < solid.faces.size(); ++face) {
            const solid::FaceId id{static_cast<int>(face)};
            if (solid::OnFace(solid, id, edge.from) && solid::OnFace(solid, id, edge.to))
                at.push_back(face);
        }
        return "{\"ends\": [" + std::to_string(edge.from.index) + ", " +
               std::to_string(edge.to.index) +
               "], \"faces\": " + List(at, [](std::size_t f) { return std::to_string(f); }) + "}";
    });
    return "{\"vertices\": " + vertices + ", \"faces\": " + faces + ", \"edges\": " + edges +
           ", \"point\": " + (scene.solidIsPoint ? "true" : "false") + "}";
}

} // namespace

std::string SceneJson(const figure::StepScene& scene) {
    return "{\"solid\": " + Solid(scene) + ", \"steps\": " + std::to_string(scene.steps) +
           ", \"edges\": " + List(scene.edges, Line) + ", \"sides\": " + List(scene.sides, Line) +
           ", \"lines\": " + List(scene.lines, Line) + ", \"given\": " + List(scene.given, Point) +
           ", \"vertices\": " + List(scene.vertices, Point) +
           ", \"found\": " + List(scene.found, Point) +
           ", \"frame\": " + List(figure::FramePoints(scene), Coordinates) + "}";
}

} // namespace plandor::web
