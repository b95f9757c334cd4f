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

// "K leží na predĺžení hrany AE za vrcholom E, |AK| = 3/2 · |AE|", from K = A + t · (E − A).
std::string OnEdgeLineSentence(const std::string& name, const WrittenEdge& edge,
                               const Rational& t) {
    const std::string from = Letter(edge.From());
    if (t == 0)
        return name + " = " + from;
    if (t == 1)
        return name + " = " + Letter(edge.To());
    if (t == Rational(1, 2))
        return name + " je stred hrany " + edge.Letters();
    const std::string where =
        t < 0   ? "na predĺžení hrany " + edge.Letters() + " za vrcholom " + from
        : t > 1 ? "na predĺžení hrany " + edge.Letters() + " za vrcholom " + Letter(edge.To())
                : "na hrane " + edge.Letters();
    const Rational length = abs(t);
    return name + " leží " + where + ", |" + from + name +
           "| = " + (length == 1 ? "" : Typeset(length) + " · ") + "|" + edge.Letters() + "|";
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
    if (const auto* onEdge = std::get_if<OnEdge>(&point.place)) {
        const Ratio& ratio = onEdge->ratio;
        const std::string from = Letter(onEdge->edge.From());
        const std::string to = Letter(onEdge->edge.To());
        if (ratio.M() == 0 || ratio.N() == 0)
            return name + " = " + (ratio.M() == 0 ? from : to);
        if (ratio.M() == ratio.N())
            return name + " je stred hrany " + from + to;
        return name + " leží na hrane " + from + to + ", |" + from + name + "| : |" + name + to +
               "| = " + exact::ToString(ratio.M()) + " : " + exact::ToString(ratio.N());
    }
    if (const auto* onLine = std::get_if<OnEdgeLine>(&point.place))
        return OnEdgeLineSentence(name, onLine->edge, onLine->t);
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

std::string TaskSentence(const std::array<GivenPoint, 3>& points, std::string_view unit) {
    return "Zostrojte rez kocky ABCDEFGH rovinou " + points[0].name + points[1].name +
           points[2].name + ", kde " + PlaceSentences(points, unit) + ".";
}

std::string CountedNoun(std::size_t count, std::string_view one, std::string_view twoToFour,
                        std::string_view many) {
    const std::string_view noun = count == 1 ? one : count >= 2 && count <= 4 ? twoToFour : many;
    return std::to_string(count) + " " + std::string(noun);
}

} // namespace plandor::task
