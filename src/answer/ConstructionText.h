#pragma once

#include <string>
#include <vector>

#include "answer/Answer.h"

namespace plandor::answer {

// The construction's steps as a teacher writes them on the board, one line each, numbered:
// each step's facts (its plane, points and lines, why it holds, the vertices its line passes)
// worked out here from the answer, told by the words room, for example
// "2. U; U = XZ ∩ BF – vrchol rezu na hrane BF." None when there is no construction or the
// plane holds a face. Every output takes a step's words from here.
std::vector<std::string> ConstructionStepLines(const Answer& answer);

// The line after the steps: the section that the construction gives ("Rez je päťuholník
// XUWVY."), that a plane holding a face needs no steps, or why there is no construction; empty
// for an answer made without its construction.
std::string ConstructionConclusion(const Answer& answer);

// The steps' lines and the conclusion after them, as every output lists them under the heading;
// none for an answer made without its construction.
std::vector<std::string> ConstructionLines(const Answer& answer);

} // namespace plandor::answer
