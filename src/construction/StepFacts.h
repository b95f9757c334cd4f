#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "construction/Construction.h"
#include "section/Shape.h"

namespace plandor::construction {

// What a step of the construction does and why it holds, as the answer works it out from the
// cube, the section and the steps before: the facts a written step says, in no language.

// The plane a join works in.
struct JoinPlane {
    enum class Kind { Face, Auxiliary, Section };
    Kind kind = Kind::Section;
    std::string name{};   // the face's letters or the auxiliary plane's Greek letter
    std::string points{}; // an auxiliary plane's points in order round it, "XYHX'"
};

struct JoinFacts {
    std::string line{};
    std::array<std::string, 2> points{};
    JoinPlane plane{};
};

struct ParallelFacts {
    std::string line{}, to{}, point{};
    ParallelBecause because = ParallelBecause::OppositeFaces;
    std::string plane{}; // the face plane the parallel is drawn in; empty off every face
    // OppositeFaces: the face that holds the line followed; empty when no face is named.
    std::string oppositeFace{};
    // PlaneParallel: the given points, and the face whose plane the section's is parallel to.
    std::array<std::string, 3> given{};
    std::string parallelFace{};
    // Foot: the face planes the point is brought to, and whether it follows an edge.
    std::vector<std::string> footFaces{};
    bool alongEdge = false;
};

struct MeetFacts {
    // What the met point is.
    enum class Kind {
        CubeVertex,    // a vertex of the section at the cube's vertex `where`
        OnEdge,        // a vertex of the section on the edge `where`
        SectionVertex, // a vertex of the section the answer does not place
        Auxiliary,     // a point in no face plane but the step's
        Foot,          // the foot of the point `where` on `faces`' planes
        Beyond,        // on the line of the edge `where`, beyond its vertex `beyond`
        InFaces,       // an auxiliary point, lying also in `faces`' planes
    };
    std::string point{};
    std::array<std::string, 2> lines{};
    bool toPlane = false; // the second is a face's plane, named by its letters
    Kind kind = Kind::Auxiliary;
    std::string where{};
    std::string beyond{};
    std::vector<std::string> faces{};
};

struct StepFacts {
    std::variant<JoinFacts, ParallelFacts, MeetFacts> step;
    // The solid's vertices the step's line of the section passes through, not shown before.
    std::vector<char> throughVertices{};
    // Two points found to lie on the line of an edge, which then lies in the section's plane:
    // the two points and the edge; none when no edge is so found.
    std::optional<std::array<std::string, 3>> edgeInSection{};
    // The solid the step works on, which its sentences name.
    solid::SolidKind solid = solid::SolidKind::Cube;
};

// The line after the steps, as facts.
struct FaceConclusion {
    std::array<std::string, 3> given{};
    std::string face{};
};
struct PolygonConclusion {
    std::optional<section::Shape> shape{};  // none for a polygon the answer has no shape of
    std::string vertices{};                 // the section's vertices' names in order, "KXLYMZ"
    std::vector<std::string> dashedSides{}; // in faces turned away from the worksheet's viewer
    std::vector<std::string> hiddenFaces{}; // the faces that hold them
};
using Conclusion = std::variant<NotConstructible, FaceConclusion, PolygonConclusion>;

} // namespace plandor::construction
