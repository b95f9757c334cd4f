#pragma once

#include <string>
#include <string_view>

// The page's calls to the core: plandor-rez's words in, its JSON or a figure's text out, so the
// page computes nothing itself. No Qt.
namespace plandor::web {

// What `plandor-rez --json` prints for the words (plandor-rez's arguments separated by spaces),
// byte for byte; for words that ask for nothing to compute, or over 1000 bytes long,
// {"error": "<Slovak sentence>"}.
std::string AnswerJson(std::string_view words);

// The worksheet figure of the words' task as `format` ("tikz" or "svg") text: the task or, with
// `solution`, the section and construction; `step` -1 for the whole construction, k >= 0 for its
// first k steps, each framed as the whole construction, 0 the task. Errors as AnswerJson gives
// them.
std::string FigureText(std::string_view words, std::string_view format, bool solution, int step);

// The printed worksheet's texts, as the PDF worksheet writes them: {"task": [lines],
// "solution": [lines], "construction": [lines]}; errors as AnswerJson gives them.
std::string SheetJson(std::string_view words);

} // namespace plandor::web
