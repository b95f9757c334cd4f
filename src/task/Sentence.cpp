#include "task/Sentence.h"

#include "section/Radical.h"

namespace plandor::task {

namespace {

// A number as a worksheet prints it, with the minus sign U+2212.
std::string Typeset(const Rational& value, std::string_view unit = {}) {
    const std::string text = section::FormatRational(value, unit);
    return text.front() == '-' ? "−" + text.substr(1) : text;
}

std::string Letter(Vertex vertex) {
    return {vertex.Letter()};
}

// An edge or a diagonal as a sentence names it: its ends, and its name after "stred" and
// after "leží na".
struct Segment {
    std::string from, to;
    std::string of; // "hrany AE", "uhlopriečky AC steny ABCD", "telesovej uhlopriečky AG"
    std::string on; // "hrane AE", "uhlopriečke AC steny ABCD", "telesovej uhlopriečke AG"
};

Segment Named(const WrittenEdge& edge) {
    return {Letter(edge.From()), Letter(edge.To()), "hrany " + edge.Letters(),
            "hrane " + edge.Letters()};
}

Segment Named(const WrittenDiagonal& diagonal) {
    const std::string letters = diagonal.Letters();
    if (diagonal.FaceName().empty())
        return {Letter(diagonal.From()), Letter(diagonal.To()), "telesovej uhlopriečky " + letters,
                "telesovej uhlopriečke " + letters};
    const std::string face = " steny " + diagonal.FaceName();
    return {Letter(diagonal.From()), Letter(diagonal.To()), "uhlopriečky " + letters + face,
            "uhlopriečke " + letters + face};
}

// "L leží na hrane BF, |BL| : |LF| = 1 : 2".
std::string DividedSentence(const std::string& name, const Segment& segment, const Ratio& ratio) {
    if (ratio.M() == 0 || ratio.N() == 0)
        return name + " = " + (ratio.M() == 0 ? segment.from : segment.to);
    if (ratio.M() == ratio.N())
        return name + " je stred " + segment.of;
    return name + " leží na " + segment.on + ", |" + segment.from + name + "| : |" + name +
           segment.to + "| = " + exact::ToString(ratio.M()) + " : " + exact::ToString(ratio.N());
}

// "K leží na predĺžení hrany AE za vrcholom E, |AK| = 3/2 · |AE|", from K = A + t · (E − A).
std::string AlongSentence(const std::string& name, const Segment& segment, const Rational& t) {
    if (t == 0)
        return name + " = " + segment.from;
    if (t == 1)
        return name + " = " + segment.to;
    if (t == Rational(1, 2))
        return name + " je stred " + segment.of;
    const std::string where = t < 0 ? "na predĺžení " + segment.of + " za vrcholom " + segment.from
                              : t > 1 ? "na predĺžení " + segment.of + " za vrcholom " + segment.to
                                      : "na " + segment.on;
    const Rational length = abs(t);
    const std::string letters = segment.from + segment.to;
    return name + " leží " + where + ", |" + segment.from + name +
           "| = " + (length == 1 ? "" : Typeset(length) + " · ") + "|" + letters + "|";
}

// "N leží v rovine steny ABFE, N = A + 1/4 · (B − A) + 1/2 · (E − A)".
std::string InFacePlaneSentence(const std::string& name, const InFacePlane& place) {
    const auto& v = place.face.Vertices();
    const std::string corner = Letter(v[0]);
    std::string sum = corner;
    for (const auto& [coefficient, to] : {std::pair{place.s, v[1]}, std::pair{place.t, v[3]}}) {
        if (coefficient == 0)
            continue;
        const Rational size = abs(coefficient);
        sum += (coefficient < 0 ? " − " : " + ") + (size == 1 ? "" : Typeset(size) + " · ") + "(" +
               Letter(to) + " − " + corner + ")";
    }
    if (sum == corner)
        return name + " = " + corner;
    const auto within = [](const Rational& q) { return q >= 0 && q <= 1; };
    return name + " leží v " + (within(place.s) && within(place.t) ? "stene " : "rovine steny ") +
           place.face.Letters() + ", " + name + " = " + sum;
}

} // namespace

std::string PlaceSentence(const GivenPoint& point, std::string_view unit) {
    const std::string& name = point.name;
    if (const auto* vertex = std::get_if<AtVertex>(&point.place))
        return name + " = " + Letter(vertex->vertex);
    if (const auto* onEdge = std::get_if<OnEdge>(&point.place))
        return DividedSentence(name, Named(onEdge->edge), onEdge->ratio);
    if (const auto* onLine = std::get_if<OnEdgeLine>(&point.place))
        return AlongSentence(name, Named(onLine->edge), onLine->t);
    if (const auto* onDiagonal = std::get_if<OnDiagonal>(&point.place))
        return DividedSentence(name, Named(onDiagonal->diagonal), onDiagonal->ratio);
    if (const auto* onLine = std::get_if<OnDiagonalLine>(&point.place))
        return AlongSentence(name, Named(onLine->diagonal), onLine->t);
    if (std::holds_alternative<CubeCentre>(point.place))
        return name + " je stred kocky";
    if (const auto* centre = std::get_if<FaceCentre>(&point.place))
        return name + " je stred steny " + centre->face.Letters();
    if (const auto* inPlane = std::get_if<InFacePlane>(&point.place))
        return InFacePlaneSentence(name, *inPlane);
    const section::Point& p = std::get<AtCoordinates>(point.place).point;
    return name + "[" + Typeset(p.x, unit) + "; " + Typeset(p.y, unit) + "; " + Typeset(p.z, unit) +
           "]";
}

std::string PlaceSentences(const std::array<GivenPoint, 3>& points, std::string_view unit) {
    return PlaceSentence(points[0], unit) + "; " + PlaceSentence(points[1], unit) + "; " +
           PlaceSentence(points[2], unit);
}

std::string TaskSentence(const std::array<GivenPoint, 3>& points, std::string_view unit,
                         solid::SolidKind solid) {
    return std::string("Zostrojte rez ") +
           (solid == solid::SolidKind::Cuboid ? "kvádra" : "kocky") + " ABCDEFGH rovinou " +
           points[0].name + points[1].name + points[2].name + ", kde " +
           PlaceSentences(points, unit) + ".";
}

std::string CountedNoun(std::size_t count, std::string_view one, std::string_view twoToFour,
                        std::string_view many) {
    const std::string_view noun = count == 1 ? one : count >= 2 && count <= 4 ? twoToFour : many;
    return std::to_string(count) + " " + std::string(noun);
}

} // namespace plandor::task
