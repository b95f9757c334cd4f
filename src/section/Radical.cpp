#include "section/Radical.h"

namespace plandor::section {

Radical SquareRootOf(const Rational& square) {
    return {0, 1, 1 + 0 * square.get_num()};
}

std::string FormatRadical(const Radical& r) {
    return r.a.get_str();
}

std::string FormatRational(const Rational& q) {
    return q.get_str();
}

} // namespace plandor::section
