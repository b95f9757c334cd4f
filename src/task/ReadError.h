#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plandor::task {

// What is wrong with a typed task, place, number, edge or origin. Each kind's comment names
// what `text` and `other` of its error hold; the words of a language say it.
enum class ErrorKind {
    NotTaskPart,        // text: a command's option among a task's words, "--json"
    EdgeMissing,        // text: "kocka=" with nothing after it
    OutOfRange,         // text: a whole number beyond 32 bits
    EdgeNotNumber,      // text: an edge that is neither a number nor a small letter
    OriginTwice,        // the task gives its origin twice
    EdgeTwice,          // the task gives its edge twice
    NumberMissing,      // text: the place or coordinates an empty number stands in
    NotNumber,          // text: the number as typed
    ZeroDenominator,    // text: the fraction
    NotRatio,           // text: ":1" or ":1:2:3", not two numbers
    RatioNotWhole,      // text: the ratio's part that is no whole number, other: the ratio
    ZeroRatio,          // text: ":0:0"
    LetterTwice,        // text: the letters, other: the letter written twice
    FaceOutOfOrder,     // text: a face's letters not in turn round it, other: the face's name
    NotOneFace,         // text: four letters of no face, other: their vertices' capitals
    NotEdgeNorFace,     // text: letters of neither two nor four vertices
    NotThreeNumbers,    // text: coordinates that are not three numbers
    BracketMissing,     // text: coordinates without their closing bracket
    AlongNumberMissing, // text: an edge's place ending in "@"
    FaceRatio,          // text: a face's letters followed by a ratio
    NotTwoNumbers,      // text: what follows the face's letters, other: the letters
    PlaceMissing,       // a point's place is empty
    SegmentMissing,     // text: ":1:2" or "@1/4;1/2" with no letters before it
    NotVertex,          // text: letters that are not all among the cube's vertices
    AfterVertex,        // text: the vertex, other: what follows it
    AfterCentre,        // text: the cube's centre, other: what follows it
    NotPoint,           // text: a word with no "="
    NameMissing,        // text: a point starting with "="
    NameIsVertex,       // text: the name, a cube's vertex
    NotName,            // text: a name that is not a capital and digits
    PointPlaceMissing,  // text: "K=" with no place
    PointCount,         // count: how many points a task gives, other than 3
    NameTwice,          // text: the name two points share
    UnknownOrigin,      // text: the origin as typed
    UnknownSolid,       // text: a solid that is neither "kocka:S" nor "kvader:A:B:C"
    CubeEdgeCount,      // text: a cube not of one edge
    CuboidEdgeCount,    // text: a cuboid not of three edges
    CuboidLetters,      // text: a cuboid of different letters, or of letters and numbers
    CuboidNotPositive,  // text: a cuboid with an edge of no length or a negative one
    SolidTwice,         // the task gives its solid twice, or its solid and its edge
};

// Where the wrong part of a typed text is: its first byte and how many bytes it takes.
struct Span {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool operator==(const Span&) const = default;
};

// Where `part`, a view into `text` as a ReadError's part is, lies in it; none for an empty
// part or one elsewhere.
std::optional<Span> SpanIn(std::string_view text, std::string_view part);

// A reading's failure as a fact: its kind, what it names, and the part of the text read that
// is wrong (a view into that text, so that a field can mark it; empty where no one part is).
struct ReadError {
    ErrorKind kind;
    std::string text{};
    std::string other{};
    std::size_t count = 0;
    std::string_view part{};

    // The part's place in the text read, as a field marks it.
    std::optional<Span> SpanIn(std::string_view read) const { return task::SpanIn(read, part); }
};

} // namespace plandor::task
