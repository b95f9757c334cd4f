#include "task/ReadPlace.h"

#include <algorithm>

namespace plandor::task {

namespace {

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

char Capital(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// `within` names where an empty number is missing.
Reading<Rational> ReadNumber(std::string_view text, std::string_view within) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::string_view typed = text;
    if (text.empty())
        return Reading<Rational>::Wrong("V " + Quoted(within) + " chýba číslo.", within);
    bool negative = false;
    for (const std::string_view minus : {"-", "−"}) {
        if (text.starts_with(minus)) {
            negative = true;
            text.remove_prefix(minus.size());
            break;
        }
    }
    const std::size_t mark = text.find_first_of("/.,");
    const std::string_view whole = text.substr(0, mark);
    const std::string_view after = mark == std::string_view::npos ? "" : text.substr(mark + 1);
    if (!IsDigits(whole) || (mark != std::string_view::npos && !IsDigits(after)))
        return Reading<Rational>::Wrong(Quoted(typed) + " nie je číslo.", typed);
    Rational value;
    if (mark == std::string_view::npos) {
        value = exact::FromDigits(whole);
    } else if (text[mark] == '/') {
        const Integer denominator = exact::FromDigits(after);
        if (denominator == 0)
            return Reading<Rational>::Wrong("Zlomok " + Quoted(typed) + " má menovateľ 0.", typed);
        value = exact::Fraction(exact::FromDigits(whole), denominator);
    } else {
        value = exact::Fraction(exact::FromDigits(std::string(whole) + std::string(after)),
                                exact::Power(10, after.size()));
    }
    return negative ? Rational(-value) : value;
}

// ":1:2" after an edge.
Reading<Ratio> ReadRatio(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text.substr(1), ':');
    if (parts.size() != 2)
        return Reading<Ratio>::Wrong(
            Quoted(text) + " nie je pomer: píše sa :m:n, napríklad AE:1:2.", text);
    for (const std::string_view part : parts) {
        if (!IsDigits(part))
            return Reading<Ratio>::Wrong(
                Quoted(part) + " v pomere " + Quoted(text) + " nie je celé nezáporné číslo.", part);
    }
    const auto ratio = Ratio::Of(exact::FromDigits(parts[0]), exact::FromDigits(parts[1]));
    if (!ratio)
        return Reading<Ratio>::Wrong(
            Quoted(text) + " nie je pomer: pomer 0 : 0 neurčuje nijaký bod.", text);
    return *ratio;
}

// The first vertex written twice, none when every one is another.
std::optional<Vertex> Repeated(const std::vector<Vertex>& vertices) {
    for (auto at = vertices.begin(); at != vertices.end(); ++at) {
        if (std::find(vertices.begin(), at, *at) != at)
            return *at;
    }
    return std::nullopt;
}

// The section of the cube's letters the text names, or why none.
std::string LettersError(std::string_view letters, const std::vector<Vertex>& vertices) {
    const auto faceHolding = [&](const std::vector<Vertex>& some) {
        return std::ranges::find_if(section::CubeFaces(), [&](const section::Face& face) {
            return std::ranges::all_of(some, [&](Vertex v) {
                return std::ranges::find(face.vertices, v.Index()) != face.vertices.end();
            });
        });
    };
    if (const auto twice = Repeated(vertices))
        return Quoted(letters) + " nie je hrana ani stena kocky: písmeno " + twice->Letter() +
               " je tam dvakrát.";
    if (vertices.size() == 4) {
        const auto face = faceHolding(vertices);
        if (face != section::CubeFaces().end())
            return Quoted(letters) +
                   " nie je stena kocky: písmená steny sa píšu postupne okolo nej, napríklad " +
                   section::FaceName(*face) + ".";
        std::string list;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            list += (i == 0 ? "" : ", ") + std::string(1, vertices[i].Letter());
        return Quoted(letters) + " nie je stena kocky: vrcholy " + list +
               " neležia v jednej stene.";
    }
    return Quoted(letters) + " nie je hrana ani stena kocky: hrana má dve písmená, stena štyri.";
}

// `count` numbers separated by semicolons in `list`, a part of `text`; `wrongCount` says what a
// list of another length should be.
Reading<std::vector<Rational>> ReadNumbers(std::string_view list, std::size_t count,
                                           std::string_view text, std::string wrongCount) {
    using Numbers = Reading<std::vector<Rational>>;
    const std::vector<std::string_view> parts = Split(list, ';');
    if (parts.size() != count)
        return Numbers::Wrong(std::move(wrongCount), list);
    std::vector<Rational> numbers;
    for (const std::string_view part : parts) {
        const Reading<Rational> number = ReadNumber(part, text);
        if (number.Error() != nullptr)
            return Numbers::WrongAs(number);
        numbers.push_back(*number.Value());
    }
    return numbers;
}

Reading<Place> ReadCoordinates(std::string_view text) {
    if (!text.ends_with(']'))
        return Reading<Place>::Wrong("Súradniciam " + Quoted(text) + " chýba na konci „]“.", text);
    const auto xyz = ReadNumbers(text.substr(1, text.size() - 2), 3, text,
                                 Quoted(text) + " nie sú tri súradnice oddelené bodkočiarkou.");
    if (xyz.Error() != nullptr)
        return Reading<Place>::WrongAs(xyz);
    const std::vector<Rational>& c = *xyz.Value();
    return Place(AtCoordinates{{c[0], c[1], c[2]}});
}

// A point of an edge or a diagonal: Divided by a ratio, or Along its line.
template <typename Divided, typename Along, typename Segment>
Reading<Place> ReadOnSegment(const Segment& segment, std::string_view rest, std::string_view text) {
    if (rest.empty())
        return Place(Divided{segment, *Ratio::Of(1, 1)});
    if (rest.front() == ':') {
        const Reading<Ratio> ratio = ReadRatio(rest);
        if (ratio.Error() != nullptr)
            return Reading<Place>::WrongAs(ratio);
        return Place(Divided{segment, *ratio.Value()});
    }
    if (rest.size() == 1)
        return Reading<Place>::Wrong("Za " + Quoted(text) + " chýba číslo, napríklad AE@3/2.",
                                     rest);
    const Reading<Rational> t = ReadNumber(rest.substr(1), text);
    if (t.Error() != nullptr)
        return Reading<Place>::WrongAs(t);
    return Place(Along{segment, *t.Value()});
}

Reading<Place> ReadInFace(const WrittenFace& face, std::string_view letters, std::string_view rest,
                          std::string_view text) {
    if (rest.empty())
        return Place(FaceCentre{face});
    if (rest.front() == ':')
        return Reading<Place>::Wrong("Stena " + Quoted(letters) +
                                         " sa nedelí v pomere; bod v rovine steny sa píše ako " +
                                         std::string(letters) + "@1/4;1/2.",
                                     rest);
    const auto st =
        ReadNumbers(rest.substr(1), 2, text,
                    Quoted(rest) + " nie sú dve čísla oddelené bodkočiarkou, napríklad " +
                        std::string(letters) + "@1/4;1/2.");
    if (st.Error() != nullptr)
        return Reading<Place>::WrongAs(st);
    return Place(InFacePlane{face, (*st.Value())[0], (*st.Value())[1]});
}

} // namespace

Reading<Rational> ReadNumber(std::string_view text) {
    return ReadNumber(text, text);
}

Reading<Place> ReadPlace(std::string_view text) {
    if (text.empty())
        return Reading<Place>::Wrong("Chýba miesto bodu, napríklad AE.", text);
    if (text.starts_with('['))
        return ReadCoordinates(text);
    const std::size_t mark = std::min(text.find_first_of(":@"), text.size());
    const std::string_view letters = text.substr(0, mark);
    const std::string_view rest = text.substr(mark);
    if (letters.empty())
        return Reading<Place>::Wrong(
            "Pred " + Quoted(rest) + " chýba hrana alebo stena kocky, napríklad " +
                (rest.find(';') == std::string_view::npos ? "AE" : "ABFE") + std::string(rest) +
                ".",
            rest);
    std::vector<Vertex> vertices;
    for (const char letter : letters) {
        const auto vertex = Vertex::FromLetter(Capital(letter));
        if (!vertex)
            return Reading<Place>::Wrong(Quoted(letters) +
                                             " nie je vrchol, hrana ani stena kocky: vrcholy "
                                             "kocky sú A až H.",
                                         letters);
        vertices.push_back(*vertex);
    }
    if (vertices.size() == 1) {
        if (!rest.empty())
            return Reading<Place>::Wrong("Za vrcholom " + Quoted(letters) + " nemôže nasledovať " +
                                             Quoted(rest) + ".",
                                         rest);
        return Place(AtVertex{vertices[0]});
    }
    if (vertices.size() == 2) {
        if (const auto edge = WrittenEdge::Of(vertices[0], vertices[1]))
            return ReadOnSegment<OnEdge, OnEdgeLine>(*edge, rest, text);
        if (const auto diagonal = WrittenDiagonal::Of(vertices[0], vertices[1]))
            return ReadOnSegment<OnDiagonal, OnDiagonalLine>(*diagonal, rest, text);
    } else if (vertices.size() == 8 && !Repeated(vertices)) {
        if (!rest.empty())
            return Reading<Place>::Wrong("Za stredom kocky " + Quoted(letters) +
                                             " nemôže nasledovať " + Quoted(rest) + ".",
                                         rest);
        return Place(CubeCentre{});
    } else if (vertices.size() == 4) {
        if (const auto face = WrittenFace::Of({vertices[0], vertices[1], vertices[2], vertices[3]}))
            return ReadInFace(*face, letters, rest, text);
    }
    return Reading<Place>::Wrong(LettersError(letters, vertices), letters);
}

Reading<GivenPoint> ReadGivenPoint(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return Reading<GivenPoint>::Wrong(
            Quoted(text) + " nie je bod zadaný ako názov=miesto, napríklad K=AE.", text);
    const std::string_view typedName = text.substr(0, equals);
    const std::string_view place = text.substr(equals + 1);
    if (typedName.empty())
        return Reading<GivenPoint>::Wrong(
            "Pred " + Quoted(text) + " chýba názov bodu, napríklad K=AE.", text.substr(0, 1));
    std::string name(typedName);
    std::transform(name.begin(), name.end(), name.begin(), Capital);
    if (name.size() == 1 && Vertex::FromLetter(name.front()))
        return Reading<GivenPoint>::Wrong(
            Quoted(typedName) + " je vrchol kocky, bod sa tak nemôže volať.", typedName);
    if (name.front() < 'I' || name.front() > 'Z' || (name.size() > 1 && !IsDigits(name.substr(1))))
        return Reading<GivenPoint>::Wrong(Quoted(typedName) +
                                              " nie je názov bodu: názov je veľké písmeno okrem "
                                              "A až H, za ktorým môžu byť číslice (K, L, P12).",
                                          typedName);
    if (place.empty())
        return Reading<GivenPoint>::Wrong(
            "Za " + Quoted(text) + " chýba miesto bodu, napríklad K=AE.", text);
    const Reading<Place> read = ReadPlace(place);
    if (read.Error() != nullptr)
        return Reading<GivenPoint>::WrongAs(read);
    return GivenPoint{std::move(name), *read.Value()};
}

namespace {

// How many points were given, the verb and the noun agreeing with the count: 1 bod, 2 až 4
// body, 5 a viac bodov.
std::string PointsGiven(std::size_t count) {
    const std::string n = std::to_string(count);
    if (count == 0)
        return "nie je zadaný nijaký bod";
    if (count == 1)
        return "zadaný je 1 bod";
    if (count <= 4)
        return "zadané sú " + n + " body";
    return "zadaných je " + n + " bodov";
}

} // namespace

Reading<std::array<GivenPoint, 3>> ThreeGivenPoints(const std::vector<GivenPoint>& points) {
    using Three = Reading<std::array<GivenPoint, 3>>;
    if (points.size() != 3)
        return Three::Wrong("Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; " +
                            PointsGiven(points.size()) + ".");
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (points[i].name == points[j].name)
                return Three::Wrong("Dva body sa volajú " + Quoted(points[i].name) +
                                    ", každý bod potrebuje iný názov.");
        }
    }
    return std::array<GivenPoint, 3>{points[0], points[1], points[2]};
}

std::optional<std::array<GivenPoint, 3>> GivenPointsOf(const section::Problem& problem) {
    std::vector<GivenPoint> points;
    for (std::size_t i = 0; i < problem.places.size(); ++i) {
        const Reading<Place> place = ReadPlace(problem.places[i]);
        if (problem.places[i].empty() || place.Value() == nullptr)
            return std::nullopt;
        points.push_back({problem.names[i], *place.Value()});
    }
    return std::array<GivenPoint, 3>{points[0], points[1], points[2]};
}

} // namespace plandor::task
