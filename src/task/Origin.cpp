#include "task/Origin.h"

namespace plandor::task {

// A[-h; -h; h] is the origin of A's frame; AB runs along +x, AD along -z and AE along +y of
// the cube's own frame.
section::Point Written(const section::Point& point, Origin origin, std::int32_t cubeSize) {
    if (origin == Origin::Centre)
        return point;
    const Rational h = section::HalfEdge(cubeSize);
    return {point.x + h, h - point.z, point.y + h};
}

section::Point FromWritten(const section::Point& written, Origin origin, std::int32_t cubeSize) {
    if (origin == Origin::Centre)
        return written;
    const Rational h = section::HalfEdge(cubeSize);
    return {written.x - h, written.z - h, h - written.y};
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
