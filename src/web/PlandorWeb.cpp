// The core's calls for the page, exported from the WebAssembly module. Each returns a pointer
// to a UTF-8 string owned here and kept until the next call of any of them: the page
// copies it (UTF8ToString, or ccall's "string" return) before it calls again.
#include <emscripten/emscripten.h>

#include <string>

#include "web/WebCore.h"

namespace {

std::string& Result() {
    static std::string result;
    return result;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* plandor_answer(const char* words) {
    Result() = plandor::web::AnswerJson(words != nullptr ? words : "");
    return Result().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* plandor_figure(const char* words, const char* format, int solution,
                                                int step) {
    Result() = plandor::web::FigureText(words != nullptr ? words : "",
                                        format != nullptr ? format : "", solution != 0, step);
    return Result().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* plandor_scene(const char* words) {
    Result() = plandor::web::SceneText(words != nullptr ? words : "");
    return Result().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* plandor_sheet(const char* words) {
    Result() = plandor::web::SheetJson(words != nullptr ? words : "");
    return Result().c_str();
}

} // extern "C"
