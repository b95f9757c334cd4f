#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "construction/Construction.h"
#include "section/Section.h"

namespace plandor::answer {

// How many decimals every approximation has, in every output.
inline constexpr int kApproximatePlaces = 4;

// A length or an area, exact and rounded.
struct Measure {
    enum class Precision {
        Whole,        // the exact value is a whole number: nothing to approximate
        ShortDecimal, // a fraction whose decimal ends within kApproximatePlaces places
        Rounded,      // the decimal is rounded
    };
    std::string exact;  // "12√3", "8 + 8√2", "3/2"; in multiples of `unit` when it has one
    std::string approx; // kApproximatePlaces decimals after a decimal point, rounded half up
    Precision precision = Precision::Rounded;
    // What exact and approx count when the cube's edge has a letter: "a" for a length, "a²" for
    // an area; empty for plain numbers.
    std::string unit{};
    std::string exactWithUnit{}; // "12a√3", as a textbook writes it; exact without a unit
};

struct NamedVertex {
    std::string name;
    section::Point position;
    section::VertexPlace place;
};

struct NamedSide {
    std::string from, to; // the names of its ends
    std::string face;     // a face that holds it ("ABCD")
    std::string edge;     // the cube's edge it lies on, or empty
    section::Rational squaredLength;
    Measure length;
};

// What only a section with an area has.
struct AreaAnswer {
    std::string shape;               // "pravidelný šesťuholník"
    section::Shape kind;             // what it names
    std::optional<std::string> face; // the face the plane holds
    section::Rational squaredArea;
    Measure area, perimeter;
};

// The whole answer to a problem, named as a textbook names it, from which every output is
// written: the terminal's text, the JSON, the worksheet, the window's panel and the figures.
struct Answer {
    section::Problem problem;
    section::SectionKind kind = section::SectionKind::NoPlane;
    std::string message;
    std::array<section::Rational, 3> normal;
    std::vector<NamedVertex> vertices; // as the section lists them
    std::vector<NamedSide> sides;      // a segment's one; a polygon's from vertex i to i + 1
    std::optional<AreaAnswer> area;    // a face or a polygon
    // How the section is constructed by hand from the task's points, or why it is not; only
    // from Solve, since the window's panel and the figures do not show it.
    std::optional<construction::Construction> construction;
};

Answer MakeAnswer(const section::Section& section);

// The measure of a sum of square roots of non-negative squares: a length, an area, a perimeter;
// in multiples of `unit` when one is given.
Measure MeasureOfRoots(const std::vector<section::Rational>& squares, const std::string& unit = {});

// The whole answer, with the construction.
Answer Solve(const section::Problem& problem);

// The answer without the construction, for outputs that do not show it.
inline Answer SolveSection(const section::Problem& problem) {
    return MakeAnswer(section::ComputeSection(problem));
}

} // namespace plandor::answer
