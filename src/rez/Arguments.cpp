#include "rez/Arguments.h"

#include <algorithm>
#include <string_view>

#include "figure/WriteFigure.h"
#include "input/IntegerText.h"

namespace plandor::rez {

namespace {

// The resolutions a PNG may be asked for are the figure's.
constexpr int minDpi = figure::kMinDpi;
constexpr int maxDpi = figure::kMaxDpi;

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

std::u16string Widened(std::string_view text) {
    // Bytes outside ASCII become characters that are never digits, so they are rejected.
    std::u16string wide;
    for (const char c : text)
        wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return wide;
}

// Whether text has the form of a whole number (sign, decimal digits or a hexadecimal prefix and
// digits), so that a number the fields would refuse is called out of range, not "no number".
bool HasNumberForm(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const auto all = [](std::string_view digits, auto isDigit) {
        return !digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit);
    };
    const auto decimal = [](unsigned char c) { return c >= '0' && c <= '9'; };
    const auto hex = [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix))
            return all(text.substr(prefix.size()), hex);
    }
    return all(text, decimal);
}

// The number in text, or the reason it is not one.
std::optional<std::int32_t> ReadInteger(std::string_view text, std::string& error) {
    if (const auto value = ParseInteger(Widened(text)))
        return value;
    error = HasNumberForm(text)
                ? "Číslo " + Quoted(text) + " je mimo rozsahu od -2147483648 do 2147483647."
                : Quoted(text) + " nie je celé číslo.";
    return std::nullopt;
}

struct Option {
    std::string_view name;
    enum class Takes { Nothing, Number, FileName } takes;
    std::optional<FigureKind> figure = std::nullopt; // the file's format, for a figure's option
};

constexpr std::array<Option, 8> options{{
    {"--cube", Option::Takes::Number},
    {"--json", Option::Takes::Nothing},
    {"--svg", Option::Takes::FileName, FigureKind::Svg},
    {"--pdf", Option::Takes::FileName, FigureKind::Pdf},
    {"--png", Option::Takes::FileName, FigureKind::Png},
    {"--tikz", Option::Takes::FileName, FigureKind::Tikz},
    {"--dpi", Option::Takes::Number},
    {"--solution", Option::Takes::Nothing},
}};

std::optional<FigureKind> FigureOf(std::string_view name) {
    for (const Option& option : options)
        if (option.name == name)
            return option.figure;
    return std::nullopt;
}

// Applies one option with its value; returns an error sentence or an empty string.
std::string Apply(std::string_view name, const std::string& value, ParsedArguments& parsed) {
    Arguments& a = parsed.arguments;
    if (const auto kind = FigureOf(name)) {
        a.figures.push_back({*kind, value});
        return {};
    }
    if (name == "--json")
        a.json = true;
    else if (name == "--solution")
        a.solution = true;
    else {
        std::string error;
        const auto number = ReadInteger(value, error);
        if (!number)
            return error;
        if (name == "--cube")
            a.cubeSize = *number;
        else if (*number < minDpi || *number > maxDpi)
            return "Rozlíšenie " + Quoted(value) + " musí byť celé číslo od " +
                   std::to_string(minDpi) + " do " + std::to_string(maxDpi) + ".";
        else
            a.dpi = *number;
    }
    return {};
}

// Checks that fit together only once everything has been read.
std::string CheckTogether(const ParsedArguments& parsed, const std::vector<std::string>& given,
                          std::size_t coordinates) {
    const Arguments& a = parsed.arguments;
    if (coordinates != 9)
        return "Treba zadať 9 súradníc (X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3), zadaných je " +
               std::to_string(coordinates) + ".";
    const auto has = [&](std::string_view name) {
        return std::any_of(given.begin(), given.end(),
                           [&](const std::string& g) { return g == name; });
    };
    const bool png = std::any_of(a.figures.begin(), a.figures.end(),
                                 [](const FigureFile& f) { return f.kind == FigureKind::Png; });
    if (has("--dpi") && !png)
        return "Voľba --dpi platí iba spolu s --png.";
    if (a.solution && a.figures.empty())
        return "Voľba --solution platí iba spolu s obrázkom (--svg, --pdf, --png alebo --tikz).";
    return {};
}

} // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed;
    for (const std::string& argument : arguments) {
        if (argument == "-h" || argument == "--help") {
            parsed.request = Request::Help;
            return parsed;
        }
        if (argument == "--version") {
            parsed.request = Request::Version;
            return parsed;
        }
    }
    std::vector<std::string> given; // option names seen, so none is given twice
    std::size_t coordinates = 0;
    for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            const auto number = ReadInteger(argument, parsed.error);
            if (number && coordinates < 9) {
                section::IntegerPoint& p = parsed.arguments.points[coordinates / 3];
                std::int32_t* const coordinate[] = {&p.x, &p.y, &p.z};
                *coordinate[coordinates % 3] = *number;
            }
            ++coordinates;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const Option& o) { return o.name == name; });
        if (option == options.end()) {
            parsed.error = "Neznáma voľba " + Quoted(name) + ".";
            break;
        }
        if (std::find(given.begin(), given.end(), name) != given.end()) {
            parsed.error = "Voľba " + Quoted(name) + " je zadaná dvakrát.";
            break;
        }
        given.push_back(name);
        std::string value;
        if (option->takes == Option::Takes::Nothing) {
            if (equals != std::string::npos)
                parsed.error = "Voľba " + Quoted(name) + " nemá hodnotu.";
        } else {
            if (equals != std::string::npos)
                value = argument.substr(equals + 1);
            else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
                value = arguments[++i];
            if (value.empty())
                parsed.error =
                    "Za voľbou " + Quoted(name) + " chýba " +
                    (option->takes == Option::Takes::Number ? "číslo." : "názov súboru.");
        }
        if (parsed.error.empty())
            parsed.error = Apply(name, value, parsed);
    }
    if (parsed.error.empty())
        parsed.error = CheckTogether(parsed, given, coordinates);
    return parsed;
}

const std::string& Usage() {
    static const std::string usage =
        "Použitie: plandor-rez X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3 [--cube S] [--json]\n"
        "                      [--svg SÚBOR] [--pdf SÚBOR] [--png SÚBOR [--dpi N]]\n"
        "                      [--tikz SÚBOR] [--solution]\n"
        "Vypočíta rez kocky s hranou S (predvolene 4, stred v začiatku sústavy) rovinou\n"
        "cez body X, Y, Z. Čísla sa zapisujú ako v okne programu Plandor (aj $FF, 0x1F).\n";
    return usage;
}

} // namespace plandor::rez
