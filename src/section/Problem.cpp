/*
 * Makes a problem's cube and stores the edge's sign beside it, so the signed edge is the product
 * of the two.
 */
#include "section/Problem.h"

#include "solid/Box.h"

namespace plandor::section {

std::shared_ptr<const solid::Solid> SharedCube(const Rational& edge) noexcept {
    static const std::shared_ptr<const solid::Solid> start =
        std::make_shared<const solid::Solid>(solid::Cube(4));
    // Edges 4 and -4 get the same solid, so only edgeSign tells them apart.
    if (abs(edge) == 4)
        return start;
    return std::make_shared<const solid::Solid>(solid::Cube(edge));
}

void SetCube(Problem& problem, const Rational& edge) {
    problem.solid = SharedCube(edge);
    // Zero takes 1.
    problem.edgeSign = edge < 0 ? -1 : 1;
}

Rational SignedEdge(const Problem& problem) {
    return problem.edgeSign * problem.solid->size[0];
}

} // namespace plandor::section
