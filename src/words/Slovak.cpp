/*
 * Turns structured results into Slovak sentences: a task's points, a section, the steps of a
 * construction, its conclusion and the errors of reading a task. One class implements the Words
 * interface; each longer method looks at the kind or the variant alternative its argument holds
 * and picks the sentence for it. The small helpers above the class settle grammar, such as case
 * endings, plurals and lists, and those below it word the place of a point on an edge, a diagonal
 * or a face. Names and numbers come in already computed, so only wording is decided here. The
 * class adds no fields, so calls can come in any order, and callers share the one object that the
 * function at the end returns.
 */
#include <variant>
#include <vector>

#include "section/Radical.h"
#include "words/Words.h"

namespace plandor::words {

namespace {

using task::ErrorKind;
using task::GivenPoint;

// A number as a worksheet prints it, with the minus sign U+2212.
std::string Typeset(const section::Rational& value, std::string_view unit = {}) {
    // Only a leading ASCII hyphen is exchanged, so -3/2 becomes −3/2 and a positive value passes
    // unchanged. front() needs text that is not empty.
    const std::string text = section::FormatRational(value, unit);
    return text.front() == '-' ? "−" + text.substr(1) : text;
}

std::string Letter(task::Vertex vertex) {
    return {vertex.Letter()};
}

// A noun in the form a case needs.
std::string Declined(std::string_view nominative, std::string_view genitive,
                     std::string_view accusative, std::string_view locative, Case form) {
    // There is no default, so a compiler can warn when a new Case is not handled. Locative leaves
    // the switch so that the function ends in a return on every path.
    switch (form) {
    case Case::Nominative:
        return std::string(nominative);
    case Case::Genitive:
        return std::string(genitive);
    case Case::Accusative:
        return std::string(accusative);
    case Case::Locative:
        break;
    }
    return std::string(locative);
}

// "A", "A a B", "A, B a C".
std::string Listed(const std::vector<std::string>& names) {
    // The test for the first name comes before the test for the last one, so a single name gets no
    // " a " in front. An empty list gives an empty text.
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " a " : ", ") + names[i];
    return text;
}

// "v rovine steny ABCD", or in the genitive "roviny steny ABCD"; more faces in the plural.
std::string FacePlanes(const std::vector<std::string>& faces, bool genitive) {
    // Only a list of exactly one face takes the singular. An empty list would give the plural
    // words with no name after them, which is why ParallelSentence tests for it before calling.
    if (faces.size() == 1)
        return (genitive ? "roviny steny " : "v rovine steny ") + faces[0];
    return (genitive ? "rovín stien " : "v rovinách stien ") + Listed(faces);
}

// "↔KL" for a line named by two of its points, "p" for one named by a letter, "BC" for an
// edge's line as the pupil knows it.
std::string LineName(const std::string& name) {
    // Only a single lowercase letter from a to z goes without the arrow. Any other name gets it,
    // two capitals included: "p" stays "p", "BC" becomes "↔BC".
    const bool letter = name.size() == 1 && name[0] >= 'a' && name[0] <= 'z';
    return letter ? name : "↔" + name;
}

// Names the line, two points on it and the plane that holds them both, which is the reason the
// line may be drawn. Line p through K and L in face ABFE gives "p; K, L ležia v rovine steny
// ABFE."
std::string JoinSentence(const construction::JoinFacts& join) {
    using Kind = construction::JoinPlane::Kind;
    // An auxiliary plane is shown with the points that fix it, as name = points. A kind that is
    // neither Face nor Auxiliary is worded as the plane of the section and needs no name.
    const construction::JoinPlane& plane = join.plane;
    const std::string where = plane.kind == Kind::Face ? "v rovine steny " + plane.name
                              : plane.kind == Kind::Auxiliary
                                  ? "v pomocnej rovine " + plane.name + " = " + plane.points
                                  : "v rovine rezu";
    return join.line + "; " + join.points[0] + ", " + join.points[1] + " ležia " + where + ".";
}

// Every sentence opens with the same head, the new line, what it is parallel to and the point it
// passes through; the part after the dash gives the reason, chosen by parallel.because.
std::string ParallelSentence(const construction::ParallelFacts& parallel) {
    using construction::ParallelBecause;
    const std::string text = parallel.line + "; " + parallel.line + " ∥ " + parallel.to + ", " +
                             parallel.point + " ∈ " + parallel.line + " – ";
    switch (parallel.because) {
    case ParallelBecause::OppositeFaces:
        // Without the name of the opposite face the pair cannot be named, so the general rule that
        // opposite faces are parallel is stated instead.
        if (!parallel.oppositeFace.empty())
            return text + "steny " + parallel.oppositeFace + " a " + parallel.plane +
                   " sú rovnobežné.";
        return text + "protiľahlé steny sú rovnobežné.";
    case ParallelBecause::LineParallel:
        return text + "priamka " + parallel.to + " je rovnobežná s rovinou steny " +
               parallel.plane + ".";
    case ParallelBecause::PlaneParallel:
        // Three given points equally far from a face's plane make the section plane parallel to
        // it, so the sentence names the points as the evidence.
        return text + parallel.given[0] + ", " + parallel.given[1] + ", " + parallel.given[2] +
               " sú rovnako vzdialené od roviny steny " + parallel.parallelFace +
               ", rovina rezu je s ňou rovnobežná.";
    case ParallelBecause::Foot:
        break;
    }
    // The target is left out when no faces are given, since FacePlanes would then end without a
    // name. The leading space belongs to the target, so dropping it leaves no double space.
    const std::string target =
        parallel.footFaces.empty() ? "" : " do " + FacePlanes(parallel.footFaces, true);
    // A point off the faces' planes is brought to one first.
    const std::string off =
        parallel.plane.empty() ? " neleží v rovine žiadnej steny, premietneme ho" : " premietneme";
    // For K projected along edge AE into the plane of ABCD this reads "bod K premietneme do roviny
    // steny ABCD v smere hrany AE."
    return text + "bod " + parallel.point + off + target + " v smere " +
           (parallel.alongEdge ? "hrany " : "priamky ") + parallel.to + ".";
}

// The parameter of is the solid in the genitive, "kocky" or "kvádra"; only the CubeVertex and
// Beyond sentences use it. The head says which two things meet, and the kind says what the point
// is for.
std::string MeetSentence(const construction::MeetFacts& meet, std::string_view of) {
    using Kind = construction::MeetFacts::Kind;
    // With toPlane set, lines[1] holds the name of a plane and not of a line, so it is printed as
    // it stands, without the arrow LineName could add.
    const std::string text = meet.point + "; " + meet.point + " = " + LineName(meet.lines[0]) +
                             " ∩ " + (meet.toPlane ? meet.lines[1] : LineName(meet.lines[1])) +
                             " – ";
    switch (meet.kind) {
    case Kind::CubeVertex:
        return text + "rovina rezu prechádza vrcholom " + meet.where + " " + std::string(of) + ".";
    case Kind::OnEdge:
        return text + "vrchol rezu na hrane " + meet.where + ".";
    case Kind::SectionVertex:
        return text + "vrchol rezu.";
    case Kind::Auxiliary:
        return text + "pomocný bod.";
    case Kind::Foot:
        return text + "priemet bodu " + meet.where + " do " + FacePlanes(meet.faces, true) + ".";
    case Kind::Beyond:
        return text + "pomocný bod na predĺžení hrany " + meet.where + " za vrcholom " +
               meet.beyond + ", mimo " + std::string(of) + ".";
    case Kind::InFaces:
        break;
    }
    // InFaces leaves the switch to end here. It is the one kind that needs the locative form of
    // FacePlanes, as in "leží aj v rovine steny ABCD"; Foot needs the genitive after "do".
    return text + "pomocný bod, leží aj " + FacePlanes(meet.faces, false) + ".";
}

// What a task cuts, as "rez" takes it: "rez kocky", "rez kvádra".
std::string SolidGenitive(solid::SolidKind solid) {
    return solid == solid::SolidKind::Cuboid ? "kvádra" : "kocky";
}

// The form of a noun a count takes: 1 úloha, 2 až 4 úlohy, 0 and 5 or more úloh.
std::string_view ForCount(std::size_t count, std::string_view one, std::string_view twoToFour,
                          std::string_view many) {
    // The whole number decides, not its last digit: 2, 3 and 4 take the middle form, while 22
    // takes the last one, as do 0 and 5.
    return count == 1 ? one : count >= 2 && count <= 4 ? twoToFour : many;
}

// Short sentences are written in the class body; those that choose among many kinds follow it,
// because they use helpers or long switches. The private functions return parts of sentences that
// the public ones finish with their own ending and full stop.
class Slovak final : public Words {
public:
    std::string Quoted(std::string_view text) const override {
        return "„" + std::string(text) + "“";
    }

    // Changes every decimal point to the comma Slovak uses, so "3.5" becomes "3,5". It works on a
    // copy, as the view may point to text owned elsewhere.
    std::string Decimal(std::string_view digits) const override {
        std::string text(digits);
        for (char& c : text) {
            if (c == '.')
                c = ',';
        }
        return text;
    }

    // A noun other than Noun::Task is worded as different tasks: 3 gives "3 úlohy" for the first
    // and "3 rôzne úlohy" for the second.
    std::string Counted(std::size_t count, Noun noun) const override {
        const std::string_view form =
            noun == Noun::Task ? ForCount(count, "úloha", "úlohy", "úloh")
                               : ForCount(count, "rôzna úloha", "rôzne úlohy", "rôznych úloh");
        return std::to_string(count) + " " + std::string(form);
    }

    // The forms carry their own trailing space, so the letters are simply appended: "AE" in the
    // locative gives "hrane AE". Prepositions are left to the caller, which must ask for the case
    // its preposition takes.
    std::string Edge(std::string_view letters, Case form) const override {
        return Declined("hrana ", "hrany ", "hranu ", "hrane ", form) + std::string(letters);
    }

    std::string Face(std::string_view letters, Case form) const override {
        return Declined("stena ", "steny ", "stenu ", "stene ", form) + std::string(letters);
    }

    std::string VertexPlace(std::string_view name, const section::VertexPlace& place,
                            const solid::Solid& solid) const override {
        const std::string of = SolidGenitive(solid.kind);
        // Three places are told apart: inside an edge, at a vertex of the solid, and whatever
        // remains, which is worded as all the vertices at once.
        const auto* inside = std::get_if<section::InsideEdge>(&place);
        if (inside == nullptr)
            return std::holds_alternative<section::AtSolidVertex>(place) ? "vrchol " + of
                                                                         : "všetky vrcholy " + of;
        // The index is used without a check, so the place must come from the same solid that is
        // passed in.
        const solid::Edge& edge = solid.edges[static_cast<std::size_t>(inside->edge.index)];
        const std::string from = solid::VertexName(solid, edge.from);
        const std::string to = solid::VertexName(solid, edge.to);
        const std::string point(name);
        // toFirst belongs to the end edge.from and toSecond to edge.to, so the order of the two
        // must match the letters. K on AE with 1 and 2 gives "na hrane AE, |AK| : |KE| = 1 : 2".
        return "na " + Edge(from + to, Case::Locative) + ", |" + from + point + "| : |" + point +
               to + "| = " + exact::ToString(inside->toFirst) + " : " +
               exact::ToString(inside->toSecond);
    }

    // An edge says more than a face, so when one is given the face is not mentioned. An empty edge
    // means the side is described by its face alone.
    std::string SidePlace(std::string_view face, std::string_view edge) const override {
        return edge.empty() ? "v " + Face(face, Case::Locative)
                            : "na " + Edge(edge, Case::Locative);
    }

    // The verb has to agree with the number found, just as the noun does in Counted: 1 takes
    // "našla", 3 takes "našli", 0 and 5 take "našlo".
    std::string SetShortage(int level, std::size_t found, std::size_t needed) const override {
        const std::string_view verb = ForCount(found, "našla", "našli", "našlo");
        return "Na úrovni " + std::to_string(level) + " sa " + std::string(verb) + " len " +
               Counted(found, Noun::DifferentTask) + ", sada ich potrebuje " +
               std::to_string(needed) +
               ". Zmenšite počet úloh alebo skupín, alebo zvoľte inú úroveň.";
    }

    // Begins in lower case and ends with a full stop, which fits it to close the sentence that
    // CubeLine or CuboidLine opens with "má"; neither of those adds a stop of its own.
    std::string Frame(bool fromA, std::string_view corners) const override {
        return std::string(fromA ? "vrchol A" : "stred") +
               " v začiatku sústavy súradníc: " + std::string(corners) + ".";
    }

    std::string EdgeLine(std::string_view edge) const override {
        return "Hrana kocky má dĺžku " + std::string(edge) + ".";
    }

    std::string CubeLine(std::string_view edge, std::string_view unit,
                         std::string_view frame) const override {
        // "hranu dĺžky a a stred" would read as a slip.
        const std::string cube = edge.empty() ? "Kocka má "
                                 : unit.empty()
                                     ? "Kocka ABCDEFGH má hranu dĺžky " + std::string(edge) + " a "
                                     : "Kocka ABCDEFGH s hranou " + std::string(unit) + " má ";
        // An empty edge drops the size altogether. With the unit a, the edge moves in front of the
        // verb: "Kocka ABCDEFGH s hranou a má stred v začiatku sústavy súradníc: ...", so the
        // letter a and the conjunction a do not meet.
        return cube + std::string(frame);
    }

    std::string CuboidEdgesLine(std::string_view edges) const override {
        return "Hrany kvádra majú dĺžky " + std::string(edges) + ".";
    }

    std::string CuboidLine(std::string_view edges, std::string_view frame) const override {
        return (edges.empty() ? "Kváder má "
                              : "Kváder ABCDEFGH má hrany " + std::string(edges) + " a ") +
               std::string(frame);
    }

    // Names the plane by its three points only, "rovinou KLM"; TaskSentence is the form that also
    // says where the points are.
    std::string PlaneTask(const std::array<std::string, 3>& names,
                          solid::SolidKind solid) const override {
        return "Zostrojte rez " + SolidGenitive(solid) + " ABCDEFGH rovinou " + names[0] +
               names[1] + names[2] + ".";
    }

    std::string SidesLine(const std::vector<std::string>& sides) const override {
        std::string text = "Strany rezu: ";
        for (std::size_t i = 0; i < sides.size(); ++i)
            text += (i > 0 ? ", " : "") + sides[i];
        return text + ".";
    }

    std::string AreaLine(std::string_view measure) const override {
        return "Obsah rezu: S = " + std::string(measure) + ".";
    }

    std::string ConstructionHeading() const override { return "Postup konštrukcie:"; }
    std::string Title(solid::SolidKind solid) const override {
        return "Rez " + SolidGenitive(solid);
    }
    std::string Step(const construction::StepFacts& step) const override;
    std::string Conclusion(const construction::Conclusion& conclusion) const override;
    std::string Error(const task::ReadError& error) const override;
    std::string ShapeName(const section::Shape& shape) const override;
    std::string SectionSentence(const section::Section& section) const override;
    std::string NoConstruction(const construction::NotConstructible& none) const override;
    std::string PlaceSentence(const GivenPoint& point, std::string_view unit,
                              solid::SolidKind solid) const override;
    std::string PlaceSentences(const std::array<GivenPoint, 3>& points, std::string_view unit,
                               solid::SolidKind solid) const override {
        // The parts are separated by semicolons because a part can hold commas itself, as in "L
        // leží na hrane BF, |BL| : |LF| = 1 : 2". No full stop is added, since TaskSentence
        // supplies it.
        return PlaceSentence(points[0], unit, solid) + "; " +
               PlaceSentence(points[1], unit, solid) + "; " + PlaceSentence(points[2], unit, solid);
    }
    std::string TaskSentence(const std::array<GivenPoint, 3>& points, std::string_view unit,
                             solid::SolidKind solid) const override {
        return "Zostrojte rez " + SolidGenitive(solid) + " ABCDEFGH rovinou " + points[0].name +
               points[1].name + points[2].name + ", kde " + PlaceSentences(points, unit, solid) +
               ".";
    }

private:
    // How many points were given, the verb and the noun agreeing with the count.
    static std::string PointsGiven(std::size_t count) {
        const std::string n = std::to_string(count);
        // Zero and one are handled first, so the test for at most 4 covers just 2 to 4. The text
        // starts in lower case because Error puts it after a semicolon.
        if (count == 0)
            return "nie je zadaný nijaký bod";
        if (count == 1)
            return "zadaný je 1 bod";
        if (count <= 4)
            return "zadané sú " + n + " body";
        return "zadaných je " + n + " bodov";
    }

    // The solid in the instrumental: "s kockou", "s kvádrom".
    static std::string With(const solid::Solid& solid) {
        return solid.kind == solid::SolidKind::Cuboid ? "s kvádrom" : "s kockou";
    }

    // What a plane without a polygon has in common with the solid, without the full stop.
    std::string Clause(const construction::NotConstructible& none) const {
        using construction::Instead;
        const auto& names = none.names;
        // The solid is dereferenced before the kind is looked at, so none.solid must be set for
        // every kind, even for those whose sentence does not mention the solid.
        const solid::Solid& solid = *none.solid;
        // Miss breaks out to the sentence after the switch, which depends on the solid.
        // SectionSentence ends the clause with a full stop and NoConstruction continues it with a
        // comma, so no text here may end in punctuation.
        switch (none.instead) {
        case Instead::Coincide:
        case Instead::OnALine:
            return "Body " + names[0] + ", " + names[1] + ", " + names[2] +
                   (none.instead == Instead::Coincide ? " splývajú" : " ležia na jednej priamke") +
                   " – rovina nie je určená";
        case Instead::Miss:
            break;
        case Instead::WholeCube:
            return "Kocka má veľkosť 0, je jediným bodom a rovina ním prechádza";
        case Instead::Vertex:
            return "Rovina má " + With(solid) + " spoločný iba vrchol " + none.where;
        case Instead::Edge:
            return "Rovina má " + With(solid) + " spoločnú iba " +
                   Edge(none.where, Case::Accusative);
        }
        return solid.kind == solid::SolidKind::Cuboid ? "Rovina kváder nepretína"
                                                      : "Rovina kocku nepretína";
    }
};

// The part that was read wrongly is error.text. What error.other holds depends on the kind: a
// ratio, a repeated letter, a face name for an example, or what follows a vertex. A new kind needs
// both its case here and the matching content in other.
std::string Slovak::Error(const task::ReadError& error) const {
    const std::string text = Quoted(error.text);
    switch (error.kind) {
    case ErrorKind::NotTaskPart:
        return text + " nie je časť úlohy: úloha má len body a hranu kocky, napríklad K=AE "
                      "L=BF:1:2 M=GH kocka=6.";
    case ErrorKind::EdgeMissing:
        return "Za " + text + " chýba hrana kocky, napríklad kocka=6.";
    case ErrorKind::OutOfRange:
        // The limits are those of a signed 32-bit integer and are written out as text, so they
        // have to be changed by hand if the range of numbers read changes.
        return "Číslo " + text + " je mimo rozsahu od -2147483648 do 2147483647.";
    case ErrorKind::EdgeNotNumber:
        return text + " nie je číslo ani písmeno a až z.";
    case ErrorKind::OriginTwice:
        return "Počiatok sústavy je v úlohe zadaný dvakrát.";
    case ErrorKind::EdgeTwice:
        return "Hrana kocky je v úlohe zadaná dvakrát.";
    case ErrorKind::NumberMissing:
        return "V " + text + " chýba číslo.";
    case ErrorKind::NotNumber:
        return text + " nie je číslo.";
    case ErrorKind::ZeroDenominator:
        return "Zlomok " + text + " má menovateľ 0.";
    case ErrorKind::NotRatio:
        return text + " nie je pomer: píše sa :m:n, napríklad AE:1:2.";
    case ErrorKind::RatioNotWhole:
        return text + " v pomere " + Quoted(error.other) + " nie je celé nezáporné číslo.";
    case ErrorKind::ZeroRatio:
        return text + " nie je pomer: pomer 0 : 0 neurčuje nijaký bod.";
    case ErrorKind::LetterTwice:
        return text + " nie je hrana ani stena kocky: písmeno " + error.other + " je tam dvakrát.";
    case ErrorKind::FaceOutOfOrder:
        return text + " nie je stena kocky: písmená steny sa píšu postupne okolo nej, napríklad " +
               error.other + ".";
    case ErrorKind::NotOneFace: {
        // Here error.other is a row of one-letter vertex names, split into a list: "ABG" becomes
        // "A, B, G".
        std::string list;
        for (std::size_t i = 0; i < error.other.size(); ++i)
            list += (i == 0 ? "" : ", ") + std::string(1, error.other[i]);
        return text + " nie je stena kocky: vrcholy " + list + " neležia v jednej stene.";
    }
    case ErrorKind::NotEdgeNorFace:
        return text + " nie je hrana ani stena kocky: hrana má dve písmená, stena štyri.";
    case ErrorKind::NotThreeNumbers:
        return text + " nie sú tri súradnice oddelené bodkočiarkou.";
    case ErrorKind::BracketMissing:
        return "Súradniciam " + text + " chýba na konci " + Quoted("]") + ".";
    case ErrorKind::AlongNumberMissing:
        return "Za " + text + " chýba číslo, napríklad AE@3/2.";
    // The example reuses the face that was typed, without quotation marks, so that it can be
    // copied: for ABFE it shows ABFE@1/4;1/2.
    case ErrorKind::FaceRatio:
        return "Stena " + text + " sa nedelí v pomere; bod v rovine steny sa píše ako " +
               error.text + "@1/4;1/2.";
    case ErrorKind::NotTwoNumbers:
        // The example is built on error.other, which has to be the name of a face for the advice
        // to make sense.
        return text + " nie sú dve čísla oddelené bodkočiarkou, napríklad " + error.other +
               "@1/4;1/2.";
    case ErrorKind::PlaceMissing:
        return "Chýba miesto bodu, napríklad AE.";
    case ErrorKind::SegmentMissing:
        // A semicolon means two numbers, which only a face can take, so the example is fitted to
        // what was typed: "@1/4;1/2" leads to ABFE@1/4;1/2, and ":1:2" leads to AE:1:2.
        return "Pred " + text + " chýba hrana alebo stena kocky, napríklad " +
               (error.text.find(';') == std::string::npos ? "AE" : "ABFE") + error.text + ".";
    case ErrorKind::NotVertex:
        return text + " nie je vrchol, hrana ani stena kocky: vrcholy kocky sú A až H.";
    case ErrorKind::AfterVertex:
        return "Za vrcholom " + text + " nemôže nasledovať " + Quoted(error.other) + ".";
    case ErrorKind::AfterCentre:
        return "Za stredom kocky " + text + " nemôže nasledovať " + Quoted(error.other) + ".";
    case ErrorKind::NotPoint:
        return text + " nie je bod zadaný ako názov=miesto, napríklad K=AE.";
    case ErrorKind::NameMissing:
        return "Pred " + text + " chýba názov bodu, napríklad K=AE.";
    case ErrorKind::NameIsVertex:
        return text + " je vrchol kocky, bod sa tak nemôže volať.";
    case ErrorKind::NotName:
        return text + " nie je názov bodu: názov je veľké písmeno okrem A až H, za ktorým môžu "
                      "byť číslice (K, L, P12).";
    case ErrorKind::PointPlaceMissing:
        return "Za " + text + " chýba miesto bodu, napríklad K=AE.";
    case ErrorKind::PointCount:
        return "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; " + PointsGiven(error.count) +
               ".";
    case ErrorKind::NameTwice:
        return "Dva body sa volajú " + text + ", každý bod potrebuje iný názov.";
    case ErrorKind::UnknownOrigin:
        return "Počiatok sústavy súradníc " + text +
               " nepoznám: je vo vrchole A (A) alebo v strede kocky (stred).";
    case ErrorKind::UnknownSolid:
        return "Teleso " + text +
               " nepoznám: je kocka:S alebo kvader:A:B:C, napríklad kvader:6:4:3.";
    case ErrorKind::CubeEdgeCount:
        return "Kocka má jednu hranu, napríklad kocka:6: " + text + ".";
    case ErrorKind::CuboidEdgeCount:
        return "Kváder má tri hrany |AB|, |AD|, |AE|, napríklad kvader:6:4:3: " + text + ".";
    case ErrorKind::CuboidLetters:
        return "Hrany kvádra " + text +
               " sú buď čísla, alebo to isté písmeno: rôzne písmená sa nedajú porovnať.";
    case ErrorKind::CuboidNotPositive:
        return "Hrany kvádra " + text + " musia byť kladné.";
    case ErrorKind::SolidTwice:
        return "Teleso je v úlohe zadané dvakrát.";
    }
    // Each case above returns, so this empty text is reached only by a kind that has no case.
    // Leaving out a default lets a compiler point at such a kind.
    return {};
}

// Returns the bare name in the nominative and lower case, as it goes after "Rez je" in Conclusion
// and after "Rezom je" in SectionSentence. The finer kind is read only for triangles and
// quadrilaterals, and the regular flag only for hexagons.
std::string Slovak::ShapeName(const section::Shape& shape) const {
    using section::QuadrilateralKind;
    using section::TriangleKind;
    switch (shape.kind) {
    case section::ShapeKind::Triangle:
        switch (shape.triangle) {
        case TriangleKind::Equilateral:
            return "rovnostranný trojuholník";
        case TriangleKind::RightIsosceles:
            return "pravouhlý rovnoramenný trojuholník";
        case TriangleKind::Right:
            return "pravouhlý trojuholník";
        case TriangleKind::Isosceles:
            return "rovnoramenný trojuholník";
        case TriangleKind::Scalene:
            return "rôznostranný trojuholník";
        }
        break;
    case section::ShapeKind::Quadrilateral:
        switch (shape.quadrilateral) {
        case QuadrilateralKind::Square:
            return "štvorec";
        case QuadrilateralKind::Rectangle:
            return "obdĺžnik";
        case QuadrilateralKind::Rhombus:
            return "kosoštvorec";
        case QuadrilateralKind::Parallelogram:
            return "rovnobežník";
        case QuadrilateralKind::IsoscelesTrapezoid:
            return "rovnoramenný lichobežník";
        case QuadrilateralKind::Trapezoid:
            return "lichobežník";
        case QuadrilateralKind::General:
            return "všeobecný štvoruholník";
        }
        break;
    case section::ShapeKind::Pentagon:
        // A pentagon cut from a box meets five of its six faces, hence two pairs of opposite ones,
        // and has two pairs of parallel sides. It cannot be regular, so no such name is needed.
        return "päťuholník";
    case section::ShapeKind::Hexagon:
        return shape.regular ? "pravidelný šesťuholník" : "šesťuholník";
    }
    return {};
}

// Builds up to three sentences: the step itself, then the vertices of the solid its line passes
// through, then a pair of points whose line lies in the section plane. The later ones begin with a
// space because they are appended to a finished sentence.
std::string Slovak::Step(const construction::StepFacts& step) const {
    std::string text;
    if (const auto* join = std::get_if<construction::JoinFacts>(&step.step))
        text = JoinSentence(*join);
    else if (const auto* parallel = std::get_if<construction::ParallelFacts>(&step.step))
        text = ParallelSentence(*parallel);
    else
        text =
            MeetSentence(std::get<construction::MeetFacts>(step.step), SolidGenitive(step.solid));
    // One vertex takes the singular "vrcholom" and more take the plural "vrcholmi"; with none,
    // nothing is said.
    const std::vector<char>& through = step.throughVertices;
    if (through.size() == 1) {
        text += std::string(" Priamka prechádza vrcholom ") + through[0] + " " +
                SolidGenitive(step.solid) + ".";
    } else if (!through.empty()) {
        // Listed takes strings, so each letter becomes a string of one character: A and C give
        // "vrcholmi A a C".
        std::vector<std::string> names;
        names.reserve(through.size());
        for (const char v : through)
            names.emplace_back(1, v);
        text +=
            " Priamka prechádza vrcholmi " + Listed(names) + " " + SolidGenitive(step.solid) + ".";
    }
    // The optional value holds two points and then the line they lie on, in that order: K, L and
    // BC give "Body K a L ležia na priamke BC, tá leží v rovine rezu."
    if (const auto& edge = step.edgeInSection)
        text += " Body " + (*edge)[0] + " a " + (*edge)[1] + " ležia na priamke " + (*edge)[2] +
                ", tá leží v rovine rezu.";
    return text;
}

// Covers the three ways a construction can end: no polygon, a section that is a whole face and so
// needs no drawing, or a polygon. std::get throws if the variant holds none of these, so a new
// alternative needs its own branch before it.
std::string Slovak::Conclusion(const construction::Conclusion& conclusion) const {
    if (const auto* none = std::get_if<construction::NotConstructible>(&conclusion))
        return NoConstruction(*none);
    if (const auto* face = std::get_if<construction::FaceConclusion>(&conclusion))
        return "Rovina " + face->given[0] + face->given[1] + face->given[2] + " obsahuje " +
               Face(face->face, Case::Accusative) +
               ": rezom je táto stena; konštrukcia nie je potrebná.";
    const auto& polygon = std::get<construction::PolygonConclusion>(conclusion);
    // The shape is optional; without it the section is called just a polygon, and its vertices are
    // still listed.
    const std::string text = "Rez je " +
                             (polygon.shape ? ShapeName(*polygon.shape) : "mnohouholník") + " " +
                             polygon.vertices + ".";
    const std::vector<std::string>& sides = polygon.dashedSides;
    if (sides.empty())
        return text + " Všetky strany rezu sú viditeľné.";
    // Reached only when some side is dashed, so hiddenFaces must then hold at least one name. The
    // number of faces sets the noun here, and the number of sides sets the verb and pronoun below,
    // because the two counts can differ.
    const std::string faces =
        (polygon.hiddenFaces.size() == 1 ? "neviditeľnej stene " : "neviditeľných stenách ") +
        Listed(polygon.hiddenFaces);
    if (sides.size() == 1)
        return text + " Strana " + sides[0] + " leží v " + faces + ", rysujeme ju čiarkovane.";
    // With sides KL and LM in faces ABCD and ADHE this reads "Strany KL a LM ležia v neviditeľných
    // stenách ABCD a ADHE, rysujeme ich čiarkovane."
    return text + " Strany " + Listed(sides) + " ležia v " + faces + ", rysujeme ich čiarkovane.";
}

std::string Slovak::SectionSentence(const section::Section& section) const {
    if (const auto* polygon = std::get_if<section::Polygon>(&section.result))
        return "Rezom je " + ShapeName(polygon->shape) + ".";
    if (const auto* face = std::get_if<section::FaceSection>(&section.result))
        return "Rezom je " + Face(face->face, Case::Nominative) + ".";
    // Any result other than a polygon or a face goes through the same clause as NoConstruction, so
    // both describe such a plane in the same words.
    return Clause(construction::NoPolygonOf(section)) + ".";
}

std::string Slovak::NoConstruction(const construction::NotConstructible& none) const {
    // Here the steps could not be put together, which says nothing about how the plane lies, so
    // Clause, which words that position, is not used.
    if (none.because == construction::NoConstructionBecause::NoSteps)
        return "Konštrukciu sa nepodarilo zostaviť z priamok v rovinách stien ani pomocou "
               "pomocnej roviny.";
    return Clause(none) + ", konštrukcia sa nedá zostrojiť.";
}

// An edge or a diagonal as a sentence names it: its ends, and its name after "stred" and
// after "leží na".
struct Segment {
    // from is the end that measuring starts at: the first number of a ratio belongs to its side,
    // and t = 0 is this end while t = 1 is to. Swapping the two would turn every ratio round.
    std::string from, to;
    std::string of; // "hrany AE", "uhlopriečky AC steny ABCD", "telesovej uhlopriečky AG"
    std::string on; // "hrane AE", "uhlopriečke AC steny ABCD", "telesovej uhlopriečke AG"
};

Segment Named(const Words& words, const task::WrittenEdge& edge) {
    return {Letter(edge.From()), Letter(edge.To()), words.Edge(edge.Letters(), Case::Genitive),
            words.Edge(edge.Letters(), Case::Locative)};
}

// An empty face name marks a diagonal through the inside of the solid. A face's diagonal is named
// together with its face. As an overload of the edge's Named, it lets edges and diagonals share
// DividedSentence and AlongSentence.
Segment Named(const Words& words, const task::WrittenDiagonal& diagonal) {
    const std::string letters = diagonal.Letters();
    if (diagonal.FaceName().empty())
        return {Letter(diagonal.From()), Letter(diagonal.To()), "telesovej uhlopriečky " + letters,
                "telesovej uhlopriečke " + letters};
    const std::string face = " " + words.Face(diagonal.FaceName(), Case::Genitive);
    return {Letter(diagonal.From()), Letter(diagonal.To()), "uhlopriečky " + letters + face,
            "uhlopriečke " + letters + face};
}

// "L leží na hrane BF, |BL| : |LF| = 1 : 2".
std::string DividedSentence(const std::string& name, const Segment& segment,
                            const task::Ratio& ratio) {
    // A zero on one side puts the point at an end, where "divides in the ratio" would say nothing:
    // 0 : 3 on BF gives "L = B" and 3 : 0 gives "L = F". Equal numbers, such as 2 : 2, are then
    // worded as the midpoint.
    if (ratio.M() == 0 || ratio.N() == 0)
        return name + " = " + (ratio.M() == 0 ? segment.from : segment.to);
    if (ratio.M() == ratio.N())
        return name + " je stred " + segment.of;
    return name + " leží na " + segment.on + ", |" + segment.from + name + "| : |" + name +
           segment.to + "| = " + exact::ToString(ratio.M()) + " : " + exact::ToString(ratio.N());
}

// "K leží na predĺžení hrany AE za vrcholom E, |AK| = 3/2 · |AE|", from K = A + t · (E − A).
std::string AlongSentence(const std::string& name, const Segment& segment,
                          const section::Rational& t) {
    // The ends and the midpoint are taken out first, so the choice below only has to tell apart t
    // below 0, beyond from, t above 1, beyond to, and the inside of the segment.
    if (t == 0)
        return name + " = " + segment.from;
    if (t == 1)
        return name + " = " + segment.to;
    if (t == section::Rational(1, 2))
        return name + " je stred " + segment.of;
    const std::string where = t < 0 ? "na predĺžení " + segment.of + " za vrcholom " + segment.from
                              : t > 1 ? "na predĺžení " + segment.of + " za vrcholom " + segment.to
                                      : "na " + segment.on;
    // The distance is measured from the end from, also for a point beyond to, and is positive, so
    // t = −1/2 on AE gives "K leží na predĺžení hrany AE za vrcholom A, |AK| = 1/2 · |AE|".
    const section::Rational length = abs(t);
    const std::string letters = segment.from + segment.to;
    // The factor 1 is left out. As t = 1 has returned already, this happens only for t = −1,
    // giving "|AK| = |AE|".
    return name + " leží " + where + ", |" + segment.from + name +
           "| = " + (length == 1 ? "" : Typeset(length) + " · ") + "|" + letters + "|";
}

// "N leží v rovine steny ABFE, N = A + 1/4 · (B − A) + 1/2 · (E − A)".
std::string InFacePlaneSentence(const Words& words, const std::string& name,
                                const task::InFacePlane& place) {
    // The face's first vertex is the corner the sum starts from, and its second and fourth are the
    // ends of the two sides meeting there. The third lies opposite and is not used.
    const auto& v = place.face.Vertices();
    const std::string corner = Letter(v[0]);
    std::string sum = corner;
    // s goes with the second vertex and t with the fourth; a term with the coefficient 0 is
    // skipped.
    for (const auto& [coefficient, to] : {std::pair{place.s, v[1]}, std::pair{place.t, v[3]}}) {
        if (coefficient == 0)
            continue;
        // The sign becomes the operator between the terms, so only the size is printed, and a size
        // of 1 not at all. On ABFE, s = −1 and t = 1/2 give "A − (B − A) + 1/2 · (E − A)".
        const section::Rational size = abs(coefficient);
        sum += (coefficient < 0 ? " − " : " + ") + (size == 1 ? "" : Typeset(size) + " · ") + "(" +
               Letter(to) + " − " + corner + ")";
    }
    // The sum is unchanged only when both coefficients are 0, and then the point is the corner
    // itself.
    if (sum == corner)
        return name + " = " + corner;
    // With both coefficients from 0 to 1, ends included, the point is in the face or on its border
    // and the text says "v stene ABFE", as for 1/4 and 1/2. With 1/4 and 3/2 it is outside, so the
    // text says "v rovine steny ABFE".
    const auto within = [](const section::Rational& q) { return q >= 0 && q <= 1; };
    return name + " leží v " +
           (within(place.s) && within(place.t)
                ? words.Face(place.face.Letters(), Case::Locative)
                : "rovine " + words.Face(place.face.Letters(), Case::Genitive)) +
           ", " + name + " = " + sum;
}

// Tries the ways a point can be written one by one and ends with coordinates, where std::get
// throws for an alternative that has no branch. The unit matters only for coordinates, and the
// solid only for its centre. The sentence has no full stop, since PlaceSentences joins three of
// them.
std::string Slovak::PlaceSentence(const GivenPoint& point, std::string_view unit,
                                  solid::SolidKind solid) const {
    const std::string& name = point.name;
    if (const auto* vertex = std::get_if<task::AtVertex>(&point.place))
        return name + " = " + Letter(vertex->vertex);
    if (const auto* onEdge = std::get_if<task::OnEdge>(&point.place))
        return DividedSentence(name, Named(*this, onEdge->edge), onEdge->ratio);
    if (const auto* onLine = std::get_if<task::OnEdgeLine>(&point.place))
        return AlongSentence(name, Named(*this, onLine->edge), onLine->t);
    if (const auto* onDiagonal = std::get_if<task::OnDiagonal>(&point.place))
        return DividedSentence(name, Named(*this, onDiagonal->diagonal), onDiagonal->ratio);
    if (const auto* onLine = std::get_if<task::OnDiagonalLine>(&point.place))
        return AlongSentence(name, Named(*this, onLine->diagonal), onLine->t);
    if (std::holds_alternative<task::CubeCentre>(point.place))
        return name + " je stred " + SolidGenitive(solid);
    if (const auto* centre = std::get_if<task::FaceCentre>(&point.place))
        return name + " je stred " + Face(centre->face.Letters(), Case::Genitive);
    if (const auto* inPlane = std::get_if<task::InFacePlane>(&point.place))
        return InFacePlaneSentence(*this, name, *inPlane);
    const section::Point& p = std::get<task::AtCoordinates>(point.place).point;
    // Semicolons separate the coordinates, the same separator the error for three coordinates asks
    // for. Typeset gives each one the unit and the proper minus sign, as in "K[0; −1/2; 3]"
    // without a unit.
    return name + "[" + Typeset(p.x, unit) + "; " + Typeset(p.y, unit) + "; " + Typeset(p.z, unit) +
           "]";
}

} // namespace

const Words& Slovak() {
    // The function has the same name as the class, so the type has to be written with the word
    // class. The object is built on the first call, which the language makes safe across threads,
    // and lives until the program ends, so callers may keep the reference.
    static const class Slovak slovak;
    return slovak;
}

} // namespace plandor::words
