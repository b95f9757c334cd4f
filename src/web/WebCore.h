#pragma once

#include <string>
#include <string_view>

// The page's calls to the core: plandor-rez's words in, its JSON or a figure's text out, so the
// page computes nothing itself. No Qt.
namespace plandor::web {

// What `plandor-rez --json` prints for the words, byte for byte: a task line as the window's
// task line reads it ("k=ae, l=bf:1:2, m=gh kocka=6") or nine numbers, then perhaps the page's
// own "--cube S". For words that ask for nothing to compute, or over 1000 bytes long,
// {"error": "<Slovak sentence>"}, with "span": [start, length] of the wrong part in the words'
// UTF-16 units when one part is.
std::string AnswerJson(std::string_view words);

// The worksheet figure of the words' task as `format` ("tikz" or "svg") text: the task or, with
// `solution`, the section and construction; `step` -1 for the whole construction, k >= 0 for its
// first k steps, each framed as the whole construction, 0 the task. Errors as AnswerJson gives
// them.
std::string FigureText(std::string_view words, std::string_view format, bool solution, int step);

// What each step of the words' task shows, as SceneJson writes it; errors as AnswerJson gives
// them.
std::string SceneText(std::string_view words);

// The printed worksheet's texts, as the PDF worksheet writes them: {"task": [lines],
// "solution": [lines], "construction": [lines]}; errors as AnswerJson gives them.
std::string SheetJson(std::string_view words);

} // namespace plandor::web
