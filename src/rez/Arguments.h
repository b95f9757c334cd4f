#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figure/WriteFigure.h"
#include "section/Section.h"

namespace plandor::rez {

using FigureKind = figure::FigureFormat;

struct FigureFile {
    FigureKind kind;
    std::string path;
};

// What the command line asks for.
struct Arguments {
    std::array<section::IntegerPoint, 3> points;
    std::int32_t cubeSize = 4; // as the window starts
    bool json = false;
    std::vector<FigureFile> figures; // in the order they were given
    bool solution = false;
    int dpi = 300;
};

enum class Request { Compute, Help, Version };

// Either what to do or, when `error` is not empty, a Slovak sentence saying what is wrong.
struct ParsedArguments {
    Request request = Request::Compute;
    Arguments arguments;
    std::string error;
};

// Reads the arguments after the program's name. Numbers follow the window's fields (hexadecimal
// forms included); anything starting with "-" that is not "--" or "-h" is a number, so negative
// coordinates never pass for options. Options take their value as the next argument or after "=".
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

// The usage text, several lines ending with a newline.
const std::string& Usage();

} // namespace plandor::rez
