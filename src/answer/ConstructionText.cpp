#include "answer/ConstructionText.h"

#include <cstddef>
#include <variant>

namespace plandor::answer {

namespace {

using construction::Constructed;
using construction::Join;
using construction::Meet;
using construction::Parallel;
using construction::ParallelBecause;
using construction::Step;

bool IsFaceName(const std::string& plane) {
    for (const section::Face& face : section::CubeFaces()) {
        if (section::FaceName(face) == plane)
            return true;
    }
    return false;
}

bool IsEdgeName(const std::string& line) {
    for (const section::Edge& edge : section::CubeEdges()) {
        if (section::EdgeName(edge) == line)
            return true;
    }
    return false;
}

std::string PlaneText(const Constructed& constructed, const std::string& plane) {
    if (IsFaceName(plane))
        return "v rovine steny " + plane;
    for (const construction::AuxiliaryPlane& auxiliary : constructed.auxiliaryPlanes) {
        if (auxiliary.name == plane) {
            return "v pomocnej rovine " + plane + " = " + auxiliary.points[0] +
                   auxiliary.points[1] + auxiliary.points[2] + auxiliary.points[3];
        }
    }
    return "v rovine " + plane;
}

// The face planes that hold |p| besides |plane|: where an auxiliary point or a foot lies too.
std::vector<std::string> OtherFacePlanes(const section::Point& p, const std::string& plane,
                                         std::int32_t cubeSize) {
    std::vector<std::string> names;
    for (const section::Face& face : section::CubeFaces()) {
        const section::Point a = section::CubeVertex(face.vertices[0], cubeSize);
        const section::Point b = section::CubeVertex(face.vertices[1], cubeSize);
        const section::Point d = section::CubeVertex(face.vertices[3], cubeSize);
        // A face plane keeps the one coordinate its edges from a vertex both keep.
        const bool holds = (a.x == b.x && a.x == d.x && p.x == a.x) ||
                           (a.y == b.y && a.y == d.y && p.y == a.y) ||
                           (a.z == b.z && a.z == d.z && p.z == a.z);
        if (holds && section::FaceName(face) != plane)
            names.push_back(section::FaceName(face));
    }
    return names;
}

// "v rovine steny ABCD", or in the genitive "roviny steny ABCD"; more faces in the plural.
std::string FacePlanesText(const std::vector<std::string>& faces, bool genitive) {
    if (faces.size() == 1)
        return (genitive ? "roviny steny " : "v rovine steny ") + faces[0];
    std::string text = genitive ? "rovín stien " : "v rovinách stien ";
    for (std::size_t i = 0; i < faces.size(); ++i)
        text += (i == 0 ? "" : i + 1 == faces.size() ? " a " : ", ") + faces[i];
    return text;
}

// The plane in which the line |name| was drawn, if a step drew it.
std::string PlaneOfLine(const Constructed& constructed, const std::string& name) {
    for (const Step& step : constructed.steps) {
        if (const auto* join = std::get_if<Join>(&step); join && join->line.name == name)
            return join->plane;
        if (const auto* parallel = std::get_if<Parallel>(&step);
            parallel && parallel->line.name == name)
            return parallel->plane;
    }
    return {};
}

// The meet that ends the line |name| drawn to find a point's foot.
const Meet* FootMeet(const Constructed& constructed, const std::string& name) {
    for (const Step& step : constructed.steps) {
        if (const auto* meet = std::get_if<Meet>(&step);
            meet && (meet->lines[0] == name || meet->lines[1] == name))
            return meet;
    }
    return nullptr;
}

std::string JoinText(const Constructed& constructed, const Join& join) {
    return join.line.name + "; " + join.points[0] + ", " + join.points[1] + " ležia " +
           PlaneText(constructed, join.plane) + ".";
}

std::string ParallelText(const Constructed& constructed, const Parallel& parallel,
                         std::int32_t cubeSize) {
    const std::string& line = parallel.line.name;
    std::string text =
        line + "; " + line + " ∥ " + parallel.to + ", " + parallel.point + " ∈ " + line + " – ";
    switch (parallel.because) {
    case ParallelBecause::OppositeFaces: {
        const std::string other = PlaneOfLine(constructed, parallel.to);
        if (IsFaceName(other))
            return text + "steny " + other + " a " + parallel.plane + " sú rovnobežné.";
        return text + "protiľahlé steny sú rovnobežné.";
    }
    case ParallelBecause::LineParallel:
        return text + "priamka " + parallel.to + " je rovnobežná s rovinou steny " +
               parallel.plane + ".";
    case ParallelBecause::PlaneParallel:
        return text + "rovina rezu je rovnobežná s " +
               (IsEdgeName(parallel.to) ? "hranou " : "priamkou ") + parallel.to + ".";
    case ParallelBecause::Foot:
        break;
    }
    std::string target;
    if (const Meet* meet = FootMeet(constructed, line)) {
        const auto faces = OtherFacePlanes(meet->point.position, meet->plane, cubeSize);
        if (!faces.empty())
            target = " do " + FacePlanesText(faces, true);
    }
    return text + "bod " + parallel.point + " premietneme" + target + " v smere " +
           (IsEdgeName(parallel.to) ? "hrany " : "priamky ") + parallel.to + ".";
}

std::string MeetText(const Answer& answer, const Meet& meet) {
    const std::string& name = meet.point.name;
    std::string text = name + "; " + name + " = " + meet.lines[0] + " ∩ " + meet.lines[1] + " – ";
    if (meet.sectionVertex) {
        // Where the answer says the vertex lies, also when two drawn lines meet there.
        for (const NamedVertex& vertex : answer.vertices) {
            if (vertex.name != name)
                continue;
            if (vertex.place.name.size() == 1)
                return text + "rovina rezu prechádza vrcholom " + vertex.place.name + " kocky.";
            return text + "vrchol rezu na hrane " + vertex.place.name + ".";
        }
        return text + "vrchol rezu.";
    }
    const auto faces = OtherFacePlanes(meet.point.position, meet.plane, answer.problem.cubeSize);
    if (faces.empty())
        return text + "pomocný bod.";
    if (name.find('\'') != std::string::npos) {
        return text + "priemet bodu " + name.substr(0, name.find('\'')) + " do " +
               FacePlanesText(faces, true) + ".";
    }
    return text + "pomocný bod, leží aj " + FacePlanesText(faces, false) + ".";
}

} // namespace

std::vector<std::string> ConstructionStepLines(const Answer& answer) {
    std::vector<std::string> lines;
    const auto* constructed =
        answer.construction ? std::get_if<Constructed>(&*answer.construction) : nullptr;
    if (constructed == nullptr)
        return lines;
    const std::int32_t cubeSize = answer.problem.cubeSize;
    for (const Step& step : constructed->steps) {
        std::string text;
        if (const auto* join = std::get_if<Join>(&step))
            text = JoinText(*constructed, *join);
        else if (const auto* parallel = std::get_if<Parallel>(&step))
            text = ParallelText(*constructed, *parallel, cubeSize);
        else
            text = MeetText(answer, std::get<Meet>(step));
        lines.push_back(std::to_string(lines.size() + 1) + ". " + text);
    }
    return lines;
}

std::string ConstructionConclusion(const Answer& answer) {
    if (!answer.construction)
        return {};
    if (const auto* absent = std::get_if<construction::NotConstructible>(&*answer.construction))
        return absent->reason;
    const Constructed& constructed = std::get<Constructed>(*answer.construction);
    std::string names;
    for (const construction::NamedPoint& vertex : constructed.section)
        names += vertex.name;
    if (answer.area && answer.area->face) {
        const section::Problem& problem = answer.problem;
        return "Rovina " + problem.names[0] + problem.names[1] + problem.names[2] +
               " obsahuje stenu " + *answer.area->face +
               ": rezom je táto stena; konštrukcia nie je potrebná.";
    }
    const std::string shape = answer.area ? answer.area->shape : "mnohouholník";
    return "Rez je " + shape + " " + names + ".";
}

std::vector<std::string> ConstructionLines(const Answer& answer) {
    std::vector<std::string> lines = ConstructionStepLines(answer);
    if (std::string conclusion = ConstructionConclusion(answer); !conclusion.empty())
        lines.push_back(std::move(conclusion));
    return lines;
}

} // namespace plandor::answer
