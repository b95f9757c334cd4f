#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figuremodel/FigureRequest.h"
#include "section/Problem.h"
#include "taskset/TaskSet.h"

namespace plandor::request {

struct FigureFile {
    figure::FigureFormat format;
    std::string path;   // the file system's bytes, as given
    std::string option; // the option that asked for it, for messages
};

// What plandor-rez's command line asks for.
struct RezArguments {
    section::Problem problem;
    bool json = false;
    std::vector<FigureFile> figures; // in the order they were given
    figure::FigureRequest figure;
    // A class set instead of one task: with makeSet, the set's count, level and groups; the
    // cube is the problem's. Without a seed, one is chosen when the set is made.
    bool makeSet = false;
    taskset::SetRequest set;
    std::optional<std::uint32_t> seed;
    // The set's key in a file of its own, a LaTeX document when its name ends in ".tex" and a
    // PDF otherwise; the set's --pdf and --tikz then hold only the pupils' pages.
    std::optional<FigureFile> key;
    bool duplex = false; // every group from an odd page, for printing on both sides
};

enum class Request { Compute, Help, Version };

// What to do, or the Slovak sentence saying what is wrong.
struct ParsedArguments {
    Request request = Request::Compute;
    RezArguments arguments;
    std::optional<std::string> error;
};

// Reads the arguments after the program's name. Numbers follow the window's fields (hexadecimal
// forms included); anything starting with "-" that is not "--" or "-h" is a number, so negative
// coordinates never pass for options. Options take their value as the next argument or after "=".
[[nodiscard]] ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

// An option as the help shows it: its name, what it takes ("N", "SÚBOR"; none for a switch)
// and what it does.
struct OptionHelp {
    std::string_view name, placeholder, help;
};

// Every option ParseArguments reads, in the order the help lists them.
[[nodiscard]] std::vector<OptionHelp> Options();

} // namespace plandor::request
