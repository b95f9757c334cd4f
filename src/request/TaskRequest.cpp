/*
 * Turns a task that has been read into a problem or one Slovak sentence, stopping at the first
 * check that fails. The solid goes in first, then the origin, then the points, because placing the
 * points depends on both.
 */
#include "request/TaskRequest.h"

#include <climits>

#include "task/ReadPlace.h"
#include "words/Words.h"

namespace plandor::request {

std::optional<std::string> EdgeError(const task::TaskEdge& edge, std::string_view typed) {
    const section::Rational& length = edge.length;
    // Only a denominator of 1 is held to the range: 2147483648 is refused, 4294967297/2 passes.
    if (exact::Denominator(length) == 1 && (length < INT32_MIN || length > INT32_MAX))
        return "Číslo „" + std::string(typed) + "“ je mimo rozsahu od -2147483648 do 2147483647.";
    return std::nullopt;
}

// A named edge skips the sign check; an unnamed one of 0 or -3 is refused.
std::optional<std::string> SetPlacedPoints(section::Problem& problem,
                                           const std::vector<task::GivenPoint>& placed) {
    const auto three = task::ThreeGivenPoints(placed);
    if (three.Error() != nullptr)
        return words::Slovak().Error(*three.Error());
    // Numbers may show a cube shrunk to a point, as the window does; a place needs edges.
    if (problem.edgeName.empty() && section::SignedEdge(problem) <= 0)
        return "Hrana kocky musí byť kladná, keď sú body zadané na kocke; zadali ste " +
               exact::ToString(section::SignedEdge(problem)) + ".";
    // Nothing is written before this line, so an error leaves the problem as it was.
    task::SetGivenPoints(problem, *three.Value());
    return std::nullopt;
}

TaskRequest ReadTaskRequest(const task::Task& task, const std::optional<task::TaskSolid>& solid,
                            std::string_view typed) {
    section::Problem problem;
    if (solid) {
        for (const task::TaskEdge& edge : solid->edges) {
            // Whichever edge fails, the message quotes the whole of `typed`.
            if (auto error = EdgeError(edge, typed))
                return {std::nullopt, *error};
        }
        task::SetSolid(problem, *solid);
    }
    if (task.origin)
        problem.origin = *task.origin;
    if (auto error = SetPlacedPoints(problem, {task.points.begin(), task.points.end()}))
        return {std::nullopt, *error};
    return {problem, {}};
}

} // namespace plandor::request
