#include "task/Origin.h"

namespace plandor::task {

// A is the origin of A's frame; AB runs along +x, AD along -z and AE along +y of the solid's
// own frame.
section::Point Written(const section::Point& point, Origin origin, const solid::Solid& solid) {
    if (origin == Origin::Centre)
        return point;
    const section::Point& a = solid::Position(solid, {0});
    return {point.x - a.x, a.z - point.z, point.y - a.y};
}

section::Point FromWritten(const section::Point& written, Origin origin,
                           const solid::Solid& solid) {
    if (origin == Origin::Centre)
        return written;
    const section::Point& a = solid::Position(solid, {0});
    return {written.x + a.x, written.z + a.y, a.z - written.y};
}

section::Point WrittenDirection(const section::Point& direction, Origin origin) {
    if (origin == Origin::Centre)
        return direction;
    return {direction.x, -direction.z, direction.y};
}

Reading<Origin> ReadOrigin(std::string_view text) {
    if (text == "A" || text == "a")
        return Origin::VertexA;
    if (text == "stred")
        return Origin::Centre;
    return Reading<Origin>::Wrong(ErrorKind::UnknownOrigin, text, std::string(text));
}

std::string OriginCode(Origin origin) {
    return origin == Origin::VertexA ? "A" : "stred";
}

} // namespace plandor::task
