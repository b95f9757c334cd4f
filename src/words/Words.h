#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "construction/Construction.h"
#include "construction/StepFacts.h"
#include "section/Section.h"
#include "section/Shape.h"
#include "task/GivenPoint.h"
#include "task/ReadError.h"

namespace plandor::words {

// The grammatical case a name of the cube's part stands in: "hrana AE" (nominative), "stred
// hrany AE" (genitive), "iba hranu AE" (accusative), "na hrane AE" (locative).
enum class Case { Nominative, Genitive, Accusative, Locative };

// What is counted with its noun: "1 úloha", "3 úlohy", "5 úloh".
enum class Noun { Task, DifferentTask };

// One language's words for the facts the core reports: the only place a sentence of the
// program's answer is built. A language is one implementation of this (Slovak() the only one
// yet); every function says the fact exactly as that language's textbook does.
class Words {
public:
    virtual ~Words() = default;

    // Text as the language quotes it: „AE“.
    virtual std::string Quoted(std::string_view text) const = 0;
    // A decimal written with a point, "2.8284", with the language's decimal mark: "2,8284".
    virtual std::string Decimal(std::string_view digits) const = 0;
    // A count with its noun in the form the count needs.
    virtual std::string Counted(std::size_t count, Noun noun) const = 0;

    // The cube's edge, face or a diagonal by its letters in a case: "hrany AE", "v stene ABCD".
    virtual std::string Edge(std::string_view letters, Case form) const = 0;
    virtual std::string Face(std::string_view letters, Case form) const = 0;

    // Why a typed task, place, number, edge or origin cannot be read, one sentence.
    virtual std::string Error(const task::ReadError& error) const = 0;

    // Where a section's vertex named `name` lies: "vrchol kocky", or
    // "na hrane AE, |AK| : |KE| = 1 : 3".
    virtual std::string VertexPlace(std::string_view name, const section::VertexPlace& place,
                                    const solid::Solid& solid) const = 0;
    // Where a section's side lies: "na hrane AB" on an edge, else "v stene ABCD".
    virtual std::string SidePlace(std::string_view face, std::string_view edge) const = 0;

    // Why a class set cannot be made: at `level` only `found` different tasks keep the set's
    // rules, and it needs `needed`.
    virtual std::string SetShortage(int level, std::size_t found, std::size_t needed) const = 0;

    // A polygon's name: "pravidelný šesťuholník".
    virtual std::string ShapeName(const section::Shape& shape) const = 0;
    // What the plane and the cube have in common, one sentence: "Rezom je štvorec."
    virtual std::string SectionSentence(const section::Section& section) const = 0;
    // Why there is no construction, one sentence.
    virtual std::string NoConstruction(const construction::NotConstructible& none) const = 0;

    // The heading above a construction's steps: "Postup konštrukcie:".
    virtual std::string ConstructionHeading() const = 0;
    // What a figure or a document of the solid's sections is called: "Rez kocky".
    virtual std::string Title(solid::SolidKind solid) const = 0;
    // A step of the construction as a teacher writes it on the board, without its number: what
    // is drawn, then after a semicolon what holds and why.
    virtual std::string Step(const construction::StepFacts& step) const = 0;
    // The line after the steps: the section the construction gives and its dashed sides, that a
    // plane holding a face needs no steps, or why there is no construction.
    virtual std::string Conclusion(const construction::Conclusion& conclusion) const = 0;

    // The worksheet's lines. Where the coordinates start and the vertices that show the axes,
    // `corners` written out: "vrchol A v začiatku sústavy súradníc: A[0; 0; 0], B[4; 0; 0]."
    virtual std::string Frame(bool fromA, std::string_view corners) const = 0;
    // "Hrana kocky má dĺžku 4."
    virtual std::string EdgeLine(std::string_view edge) const = 0;
    // "Kocka má " and the frame; with an edge, "Kocka ABCDEFGH má hranu dĺžky 4 a " and the
    // frame, or with the edge's letter "Kocka ABCDEFGH s hranou a má " and the frame.
    virtual std::string CubeLine(std::string_view edge, std::string_view unit,
                                 std::string_view frame) const = 0;
    // "Hrany kvádra majú dĺžky |AB| = 6, |AD| = 4, |AE| = 3." from the cuboid's three edges.
    virtual std::string CuboidEdgesLine(std::string_view edges) const = 0;
    // "Kváder má " and the frame; with its edges, "Kváder ABCDEFGH má hrany |AB| = 6, |AD| = 4,
    // |AE| = 3 a " and the frame.
    virtual std::string CuboidLine(std::string_view edges, std::string_view frame) const = 0;
    // The task of points given by coordinates: "Zostrojte rez kocky ABCDEFGH rovinou XYZ.", on a
    // cuboid "Zostrojte rez kvádra ABCDEFGH rovinou XYZ."
    virtual std::string PlaneTask(const std::array<std::string, 3>& names,
                                  solid::SolidKind solid = solid::SolidKind::Cube) const = 0;
    // "Strany rezu: KX na hrane AB, XL v stene BCGF." from each side's letters and place.
    virtual std::string SidesLine(const std::vector<std::string>& sides) const = 0;
    // "Obsah rezu: S = 12√3 ≈ 20,7846."
    virtual std::string AreaLine(std::string_view measure) const = 0;

    // Where a task's point is, as a textbook states it: "K je stred hrany AE"; coordinates in
    // multiples of `unit` when the cube's edge has a letter; the centre is the solid's.
    virtual std::string PlaceSentence(const task::GivenPoint& point, std::string_view unit = {},
                                      solid::SolidKind solid = solid::SolidKind::Cube) const = 0;
    // The three, one after another: "K je stred hrany AE; L leží …; M = G".
    virtual std::string PlaceSentences(const std::array<task::GivenPoint, 3>& points,
                                       std::string_view unit = {},
                                       solid::SolidKind solid = solid::SolidKind::Cube) const = 0;
    // The whole task: "Zostrojte rez kocky ABCDEFGH rovinou KLM, kde K je stred hrany AE; …."; on
    // a cuboid "Zostrojte rez kvádra ABCDEFGH …".
    virtual std::string TaskSentence(const std::array<task::GivenPoint, 3>& points,
                                     std::string_view unit = {},
                                     solid::SolidKind solid = solid::SolidKind::Cube) const = 0;
};

// Slovak, as Slovak schools write it.
const Words& Slovak();

} // namespace plandor::words
