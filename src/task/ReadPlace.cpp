#include "task/ReadPlace.h"

#include <algorithm>

namespace plandor::task {

namespace {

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
        return Reading<Rational>::Wrong(ErrorKind::NumberMissing, within, std::string(within));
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
        return Reading<Rational>::Wrong(ErrorKind::NotNumber, typed, std::string(typed));
    Rational value;
    if (mark == std::string_view::npos) {
        value = exact::FromDigits(whole);
    } else if (text[mark] == '/') {
        const Integer denominator = exact::FromDigits(after);
        if (denominator == 0)
            return Reading<Rational>::Wrong(ErrorKind::ZeroDenominator, typed, std::string(typed));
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
        return Reading<Ratio>::Wrong(ErrorKind::NotRatio, text, std::string(text));
    for (const std::string_view part : parts) {
        if (!IsDigits(part))
            return Reading<Ratio>::Wrong(ErrorKind::RatioNotWhole, part, std::string(part),
                                         std::string(text));
    }
    const auto ratio = Ratio::Of(exact::FromDigits(parts[0]), exact::FromDigits(parts[1]));
    if (!ratio)
        return Reading<Ratio>::Wrong(ErrorKind::ZeroRatio, text, std::string(text));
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

// Why the letters name no vertex, edge, diagonal or face of the cube.
Reading<Place> LettersError(std::string_view letters, const std::vector<Vertex>& vertices) {
    const solid::Solid& box = LabelledBox();
    const auto faceHolding = [&](const std::vector<Vertex>& some) -> std::optional<solid::FaceId> {
        for (std::size_t f = 0; f < box.faces.size(); ++f) {
            const solid::FaceId face{static_cast<int>(f)};
            if (std::ranges::all_of(some, [&](Vertex v) {
                    return solid::OnFace(box, face, solid::VertexId{v.Index()});
                }))
                return face;
        }
        return std::nullopt;
    };
    const std::string typed(letters);
    if (const auto twice = Repeated(vertices))
        return Reading<Place>::Wrong(ErrorKind::LetterTwice, letters, typed,
                                     std::string(1, twice->Letter()));
    if (vertices.size() == 4) {
        const auto face = faceHolding(vertices);
        if (face)
            return Reading<Place>::Wrong(ErrorKind::FaceOutOfOrder, letters, typed,
                                         solid::FaceName(box, *face));
        std::string capitals;
        for (const Vertex v : vertices)
            capitals += v.Letter();
        return Reading<Place>::Wrong(ErrorKind::NotOneFace, letters, typed, capitals);
    }
    return Reading<Place>::Wrong(ErrorKind::NotEdgeNorFace, letters, typed);
}

// `count` numbers separated by semicolons in `list`, a part of `text`; `wrongCount` is the error
// for a list of another length.
Reading<std::vector<Rational>> ReadNumbers(std::string_view list, std::size_t count,
                                           std::string_view text, ReadError wrongCount) {
    using Numbers = Reading<std::vector<Rational>>;
    const std::vector<std::string_view> parts = Split(list, ';');
    if (parts.size() != count) {
        wrongCount.part = list;
        return Numbers(std::move(wrongCount));
    }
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
        return Reading<Place>::Wrong(ErrorKind::BracketMissing, text, std::string(text));
    const auto xyz = ReadNumbers(text.substr(1, text.size() - 2), 3, text,
                                 {ErrorKind::NotThreeNumbers, std::string(text)});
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
        return Reading<Place>::Wrong(ErrorKind::AlongNumberMissing, rest, std::string(text));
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
        return Reading<Place>::Wrong(ErrorKind::FaceRatio, rest, std::string(letters));
    const auto st =
        ReadNumbers(rest.substr(1), 2, text,
                    {ErrorKind::NotTwoNumbers, std::string(rest), std::string(letters)});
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
        return Reading<Place>::Wrong(ErrorKind::PlaceMissing, text);
    if (text.starts_with('['))
        return ReadCoordinates(text);
    const std::size_t mark = std::min(text.find_first_of(":@"), text.size());
    const std::string_view letters = text.substr(0, mark);
    const std::string_view rest = text.substr(mark);
    if (letters.empty())
        return Reading<Place>::Wrong(ErrorKind::SegmentMissing, rest, std::string(rest));
    std::vector<Vertex> vertices;
    for (const char letter : letters) {
        const auto vertex = Vertex::FromLetter(Capital(letter));
        if (!vertex)
            return Reading<Place>::Wrong(ErrorKind::NotVertex, letters, std::string(letters));
        vertices.push_back(*vertex);
    }
    if (vertices.size() == 1) {
        if (!rest.empty())
            return Reading<Place>::Wrong(ErrorKind::AfterVertex, rest, std::string(letters),
                                         std::string(rest));
        return Place(AtVertex{vertices[0]});
    }
    if (vertices.size() == 2) {
        if (const auto edge = WrittenEdge::Of(vertices[0], vertices[1]))
            return ReadOnSegment<OnEdge, OnEdgeLine>(*edge, rest, text);
        if (const auto diagonal = WrittenDiagonal::Of(vertices[0], vertices[1]))
            return ReadOnSegment<OnDiagonal, OnDiagonalLine>(*diagonal, rest, text);
    } else if (vertices.size() == 8 && !Repeated(vertices)) {
        if (!rest.empty())
            return Reading<Place>::Wrong(ErrorKind::AfterCentre, rest, std::string(letters),
                                         std::string(rest));
        return Place(CubeCentre{});
    } else if (vertices.size() == 4) {
        if (const auto face = WrittenFace::Of({vertices[0], vertices[1], vertices[2], vertices[3]}))
            return ReadInFace(*face, letters, rest, text);
    }
    return LettersError(letters, vertices);
}

Reading<GivenPoint> ReadGivenPoint(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return Reading<GivenPoint>::Wrong(ErrorKind::NotPoint, text, std::string(text));
    const std::string_view typedName = text.substr(0, equals);
    const std::string_view place = text.substr(equals + 1);
    if (typedName.empty())
        return Reading<GivenPoint>::Wrong(ErrorKind::NameMissing, text.substr(0, 1),
                                          std::string(text));
    std::string name(typedName);
    std::transform(name.begin(), name.end(), name.begin(), Capital);
    if (name.size() == 1 && Vertex::FromLetter(name.front()))
        return Reading<GivenPoint>::Wrong(ErrorKind::NameIsVertex, typedName,
                                          std::string(typedName));
    if (name.front() < 'I' || name.front() > 'Z' || (name.size() > 1 && !IsDigits(name.substr(1))))
        return Reading<GivenPoint>::Wrong(ErrorKind::NotName, typedName, std::string(typedName));
    if (place.empty())
        return Reading<GivenPoint>::Wrong(ErrorKind::PointPlaceMissing, text, std::string(text));
    const Reading<Place> read = ReadPlace(place);
    if (read.Error() != nullptr)
        return Reading<GivenPoint>::WrongAs(read);
    return GivenPoint{std::move(name), *read.Value()};
}

Reading<std::array<GivenPoint, 3>> ThreeGivenPoints(const std::vector<GivenPoint>& points) {
    using Three = Reading<std::array<GivenPoint, 3>>;
    if (points.size() != 3)
        return Three(ReadError{ErrorKind::PointCount, {}, {}, points.size()});
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (points[i].name == points[j].name)
                return Three(ReadError{ErrorKind::NameTwice, points[i].name});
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
