#include "answer/ConstructionText.h"

#include <algorithm>
#include <cstddef>
#include <set>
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
    return "v rovine rezu";
}

// The face planes that hold |p| besides |plane|: where an auxiliary point or a foot lies too.
std::vector<std::string> OtherFacePlanes(const section::Point& p, const std::string& plane,
                                         const solid::Solid& solid) {
    std::vector<std::string> names;
    for (const section::Face& face : section::CubeFaces()) {
        const section::Point a = solid::Position(solid, solid::VertexId{face.vertices[0]});
        const section::Point b = solid::Position(solid, solid::VertexId{face.vertices[1]});
        const section::Point d = solid::Position(solid, solid::VertexId{face.vertices[3]});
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

// "↔KL" for a line named by two of its points, "p" for one named by a letter, "BC" for an
// edge's line as the pupil knows it.
std::string LineText(const std::string& name) {
    const bool letter = name.size() == 1 && name[0] >= 'a' && name[0] <= 'z';
    return letter ? name : "↔" + name;
}

// Where a point of an edge's line outside the edge lies: "na predĺžení hrany BC za vrcholom
// C"; empty for a point of the edge.
std::string BeyondText(const section::Point& p, const std::string& edgeName,
                       const solid::Solid& solid) {
    for (const section::Edge& edge : section::CubeEdges()) {
        if (section::EdgeName(edge) != edgeName)
            continue;
        const section::Point a = solid::Position(solid, solid::VertexId{edge.from});
        const section::Point b = solid::Position(solid, solid::VertexId{edge.to});
        const section::Point d{b.x - a.x, b.y - a.y, b.z - a.z};
        const section::Rational t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y + (p.z - a.z) * d.z) /
                                    (d.x * d.x + d.y * d.y + d.z * d.z);
        if (t > 1)
            return "na predĺžení hrany " + edgeName + " za vrcholom " +
                   section::VertexName(edge.to);
        if (t < 0)
            return "na predĺžení hrany " + edgeName + " za vrcholom " +
                   section::VertexName(edge.from);
    }
    return {};
}

// The cube's vertices a drawn line of the section passes through, not met on an earlier one:
// the pupil sees them lie in the section's plane without a step.
std::string ThroughVerticesText(const section::Point& through, const section::Point& direction,
                                const solid::Solid& solid, std::set<int>& shown) {
    std::vector<char> met;
    for (int v = 0; v < 8; ++v) {
        const section::Point p = solid::Position(solid, solid::VertexId{v});
        const section::Point w{p.x - through.x, p.y - through.y, p.z - through.z};
        const bool on = w.y * direction.z == w.z * direction.y &&
                        w.z * direction.x == w.x * direction.z &&
                        w.x * direction.y == w.y * direction.x;
        if (on && shown.insert(v).second)
            met.push_back(section::VertexName(v));
    }
    if (met.empty())
        return {};
    if (met.size() == 1)
        return std::string(" Priamka prechádza vrcholom ") + met[0] + " kocky.";
    std::string names;
    for (std::size_t i = 0; i < met.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == met.size() ? " a " : ", ") + met[i];
    return " Priamka prechádza vrcholmi " + names + " kocky.";
}

// An edge with two known points of the section's plane lies in it, and so do its ends: "Body
// P, C ležia na priamke CD, tá leží v rovine rezu." for the first edge so found whose ends were
// not shown yet.
std::string EdgeInSectionText(const Answer& answer,
                              const std::vector<construction::NamedPoint>& met,
                              std::set<int>& shown) {
    const solid::Solid& solid = *answer.problem.solid;
    for (const section::Edge& edge : section::CubeEdges()) {
        if (shown.contains(edge.from) && shown.contains(edge.to))
            continue;
        const section::Point a = solid::Position(solid, solid::VertexId{edge.from});
        const section::Point b = solid::Position(solid, solid::VertexId{edge.to});
        const section::Point d{b.x - a.x, b.y - a.y, b.z - a.z};
        std::vector<std::string> on;
        const auto onEdge = [&](const section::Point& p) {
            const section::Point w{p.x - a.x, p.y - a.y, p.z - a.z};
            return w.y * d.z == w.z * d.y && w.z * d.x == w.x * d.z && w.x * d.y == w.y * d.x;
        };
        for (const construction::NamedPoint& p : met) {
            if (onEdge(p.position) && std::ranges::find(on, p.name) == on.end())
                on.push_back(p.name);
        }
        for (const int v : shown) {
            const section::Point p = solid::Position(solid, solid::VertexId{v});
            const bool given = std::ranges::any_of(met, [&p](const construction::NamedPoint& m) {
                return m.position.x == p.x && m.position.y == p.y && m.position.z == p.z;
            });
            if ((v == edge.from || v == edge.to) && !given)
                on.emplace_back(1, section::VertexName(v));
        }
        if (on.size() < 2)
            continue;
        shown.insert(edge.from);
        shown.insert(edge.to);
        return " Body " + on[0] + " a " + on[1] + " ležia na priamke " + section::EdgeName(edge) +
               ", tá leží v rovine rezu.";
    }
    return {};
}

// The first face whose plane is parallel to the section's: the given points lie equally far
// from it.
std::string ParallelFace(const Answer& answer) {
    const auto& n = answer.normal;
    for (const section::Face& face : section::CubeFaces()) {
        const section::Point a =
            solid::Position(*answer.problem.solid, solid::VertexId{face.vertices[0]});
        const section::Point b =
            solid::Position(*answer.problem.solid, solid::VertexId{face.vertices[1]});
        const section::Point d =
            solid::Position(*answer.problem.solid, solid::VertexId{face.vertices[3]});
        const section::Point u{b.x - a.x, b.y - a.y, b.z - a.z};
        const section::Point v{d.x - a.x, d.y - a.y, d.z - a.z};
        if (n[0] * u.x + n[1] * u.y + n[2] * u.z == 0 && n[0] * v.x + n[1] * v.y + n[2] * v.z == 0)
            return section::FaceName(face);
    }
    return {};
}

std::string ParallelText(const Answer& answer, const Constructed& constructed,
                         const Parallel& parallel) {
    const solid::Solid& solid = *answer.problem.solid;
    const std::string& line = parallel.line.name;
    std::string text =
        line + "; " + line + " ∥ " + parallel.to + ", " + parallel.point + " ∈ " + line + " – ";
    switch (parallel.because) {
    case ParallelBecause::OppositeFaces: {
        std::string other = PlaneOfLine(constructed, parallel.to);
        // An edge of the section lies in the face opposite the parallel's, sharing no vertex.
        for (const section::Face& face : section::CubeFaces()) {
            const std::string name = section::FaceName(face);
            if (other.empty() && IsEdgeName(parallel.to) &&
                name.find(parallel.to[0]) != std::string::npos &&
                name.find(parallel.to[1]) != std::string::npos &&
                name.find_first_of(parallel.plane) == std::string::npos)
                other = name;
        }
        if (IsFaceName(other))
            return text + "steny " + other + " a " + parallel.plane + " sú rovnobežné.";
        return text + "protiľahlé steny sú rovnobežné.";
    }
    case ParallelBecause::LineParallel:
        return text + "priamka " + parallel.to + " je rovnobežná s rovinou steny " +
               parallel.plane + ".";
    case ParallelBecause::PlaneParallel: {
        const section::Problem& problem = answer.problem;
        return text + problem.names[0] + ", " + problem.names[1] + ", " + problem.names[2] +
               " sú rovnako vzdialené od roviny steny " + ParallelFace(answer) +
               ", rovina rezu je s ňou rovnobežná.";
    }
    case ParallelBecause::Foot:
        break;
    }
    std::string target;
    if (const Meet* meet = FootMeet(constructed, line)) {
        const auto faces = OtherFacePlanes(meet->point.position, meet->plane, solid);
        if (!faces.empty())
            target = " do " + FacePlanesText(faces, true);
    }
    // A point off the faces' planes is brought to one first.
    const std::string off =
        parallel.plane.empty() ? " neleží v rovine žiadnej steny, premietneme ho" : " premietneme";
    return text + "bod " + parallel.point + off + target + " v smere " +
           (IsEdgeName(parallel.to) ? "hrany " : "priamky ") + parallel.to + ".";
}

std::string MeetText(const Answer& answer, const Meet& meet) {
    const std::string& name = meet.point.name;
    const bool toPlane = IsFaceName(meet.lines[1]);
    std::string text = name + "; " + name + " = " + LineText(meet.lines[0]) + " ∩ " +
                       (toPlane ? meet.lines[1] : LineText(meet.lines[1])) + " – ";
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
    const auto faces = OtherFacePlanes(meet.point.position, meet.plane, *answer.problem.solid);
    if (faces.empty())
        return text + "pomocný bod.";
    if (name.find('\'') != std::string::npos) {
        return text + "priemet bodu " + name.substr(0, name.find('\'')) + " do " +
               FacePlanesText(faces, true) + ".";
    }
    if (const std::string beyond =
            BeyondText(meet.point.position, meet.lines[1], *answer.problem.solid);
        !beyond.empty())
        return text + "pomocný bod " + beyond + ", mimo kocky.";
    return text + "pomocný bod, leží aj " + FacePlanesText(faces, false) + ".";
}

bool FaceFacesViewer(const section::Face& face, const section::Problem& problem);

// Which sides the worksheet draws dashed: those in faces turned away from its viewer.
std::string VisibilityText(const Answer& answer) {
    std::vector<std::string> sides, faces;
    for (const NamedSide& side : answer.sides) {
        bool visible = false;
        std::vector<std::string> holding;
        for (const section::Face& face : section::CubeFaces()) {
            const std::string name = section::FaceName(face);
            const bool holds = side.edge.empty() ? name == side.face
                                                 : name.find(side.edge[0]) != std::string::npos &&
                                                       name.find(side.edge[1]) != std::string::npos;
            if (!holds)
                continue;
            holding.push_back(name);
            visible = visible || FaceFacesViewer(face, answer.problem);
        }
        if (visible)
            continue;
        sides.push_back(side.from + side.to);
        for (const std::string& f : holding) {
            if (std::ranges::find(faces, f) == faces.end())
                faces.push_back(f);
        }
    }
    if (sides.empty())
        return " Všetky strany rezu sú viditeľné.";
    const auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i == 0 ? "" : i + 1 == names.size() ? " a " : ", ") + names[i];
        return text;
    };
    if (sides.size() == 1)
        return " Strana " + sides[0] + " leží v " +
               (faces.size() == 1 ? "neviditeľnej stene " : "neviditeľných stenách ") +
               list(faces) + ", rysujeme ju čiarkovane.";
    return " Strany " + list(sides) + " ležia v " +
           (faces.size() == 1 ? "neviditeľnej stene " : "neviditeľných stenách ") + list(faces) +
           ", rysujeme ich čiarkovane.";
}

// The worksheet looks at the cube from the front, the right and above: a face is seen when its
// outward normal has a positive coordinate.
bool FaceFacesViewer(const section::Face& face, const section::Problem& problem) {
    section::Point centre;
    for (const int v : face.vertices) {
        const section::Point p = solid::Position(*problem.solid, solid::VertexId{v});
        centre = {centre.x + p.x, centre.y + p.y, centre.z + p.z};
    }
    // The centre of a face is its outward normal scaled, the cube's centre at the origin; a
    // cube of negative size is the same cube.
    const int sign = problem.edgeSign;
    return sign * centre.x > 0 || sign * centre.y > 0 || sign * centre.z > 0;
}

} // namespace

std::vector<std::string> ConstructionStepLines(const Answer& answer) {
    std::vector<std::string> lines;
    const auto* constructed =
        answer.construction ? std::get_if<Constructed>(&*answer.construction) : nullptr;
    if (constructed == nullptr)
        return lines;
    const solid::Solid& solid = *answer.problem.solid;
    // The vertices the pupil knows to lie in the section's plane: those given, then those a
    // line of the section passes through.
    std::set<int> shown;
    for (int v = 0; v < 8; ++v) {
        const section::Point p = solid::Position(solid, solid::VertexId{v});
        for (const section::Point& g : answer.problem.points) {
            if (g.x == p.x && g.y == p.y && g.z == p.z)
                shown.insert(v);
        }
    }
    // The points of the section's plane named so far: the given ones, then those met.
    std::vector<construction::NamedPoint> met;
    for (std::size_t i = 0; i < answer.problem.points.size(); ++i)
        met.push_back({answer.problem.names[i], answer.problem.points[i]});
    const auto inSection = [&answer](const construction::NamedLine& line) {
        const auto& n = answer.normal;
        const section::Point& a = line.through;
        const section::Point& d = line.direction;
        const section::Point& g = answer.problem.points[0];
        return n[0] * d.x + n[1] * d.y + n[2] * d.z == 0 &&
               n[0] * (a.x - g.x) + n[1] * (a.y - g.y) + n[2] * (a.z - g.z) == 0;
    };
    for (const Step& step : constructed->steps) {
        std::string text;
        if (const auto* join = std::get_if<Join>(&step)) {
            text = JoinText(*constructed, *join);
            if (inSection(join->line))
                text += ThroughVerticesText(join->line.through, join->line.direction, solid, shown);
        } else if (const auto* parallel = std::get_if<Parallel>(&step)) {
            text = ParallelText(answer, *constructed, *parallel);
            if (inSection(parallel->line))
                text += ThroughVerticesText(parallel->line.through, parallel->line.direction, solid,
                                            shown);
        } else {
            const Meet& meet = std::get<Meet>(step);
            text = MeetText(answer, meet);
            const section::Point& p = meet.point.position;
            const auto& n = answer.normal;
            const section::Point& g = answer.problem.points[0];
            if (n[0] * (p.x - g.x) + n[1] * (p.y - g.y) + n[2] * (p.z - g.z) == 0)
                met.push_back(meet.point);
        }
        text += EdgeInSectionText(answer, met, shown);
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
    return "Rez je " + shape + " " + names + "." + VisibilityText(answer);
}

std::vector<std::string> ConstructionLines(const Answer& answer) {
    std::vector<std::string> lines = ConstructionStepLines(answer);
    if (std::string conclusion = ConstructionConclusion(answer); !conclusion.empty())
        lines.push_back(std::move(conclusion));
    return lines;
}

} // namespace plandor::answer
