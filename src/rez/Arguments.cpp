#include "rez/Arguments.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "number/ParseInteger.h"
#include "task/Origin.h"
#include "task/ReadTask.h"
#include "words/Words.h"

namespace plandor::rez {

namespace {

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

// The numbers an option takes, and what its message calls the number.
struct Range {
    std::string_view what;
    std::int32_t from, to;
};

// "Počet úloh v sade musí byť od 1 do 200, zadali ste 0.": a number out of its range, as given.
std::string OutOfRange(const Range& range, std::string_view given) {
    return std::string(range.what) + " musí byť od " + std::to_string(range.from) + " do " +
           std::to_string(range.to) + ", zadali ste " + std::string(given) + ".";
}

// The number in text, or the reason it is not one; a number too large for any option is told
// the option's own range when it has one.
std::optional<std::int32_t> ReadInteger(std::string_view text, std::string& error,
                                        const std::optional<Range>& range = std::nullopt) {
    const IntegerReading reading = ParseInteger(text);
    if (reading.Error() == IntegerError::OutOfRange)
        error = range ? OutOfRange(*range, text)
                      : "Číslo " + Quoted(text) + " je mimo rozsahu od -2147483648 do 2147483647.";
    else if (reading.Error() == IntegerError::NotANumber)
        error = Quoted(text) + " nie je celé číslo.";
    return reading.Value();
}

using figure::FigureFormat;

// A value as an option takes it: its text and, for a number, the number.
struct Value {
    const std::string& text;
    std::int32_t number;
    std::string_view option; // the option's name
};

// Every option, defined here once: its name, what it takes as the usage shows it, what it
// says there, and what it sets; a number is checked by `check` or against its `range`.
struct Option {
    std::string_view name;
    // Size: a number, or a letter naming the cube's edge; Solid: "cube:6", "cuboid:6:4:3".
    enum class Takes { Nothing, Number, Size, Solid, FileName, Origin } takes;
    std::string_view placeholder;
    std::string_view help;
    void (*set)(RezArguments&, const Value&);
    std::optional<std::string> (*check)(std::int32_t) = nullptr;
    std::optional<Range> range = std::nullopt;
};

using Takes = Option::Takes;

template <FigureFormat format> void AddFigure(RezArguments& a, const Value& v) {
    a.figures.push_back({format, v.text, std::string(v.option)});
}

// The solid an option's value names, read once the loop has checked it.
task::TaskSolid SolidOf(const Value& v) {
    if (v.option == "--cube") {
        const task::TaskEdge edge = *task::ReadEdge(v.text).Value();
        return {solid::SolidKind::Cube, {edge, edge, edge}};
    }
    return *task::ReadSolid(v.text).Value();
}

constexpr std::array<Option, 18> options{{
    {"--cube", Takes::Size, "S",
     "hrana kocky: číslo (predvolene 4; aj 5/2, 2,5) alebo písmeno a až z",
     // Lengths and coordinates are then multiples of the edge: the cube's size is one.
     [](RezArguments& a, const Value& v) { task::SetSolid(a.problem, SolidOf(v)); }},
    {"--solid", Takes::Solid, "T",
     "teleso: cube:S ako --cube S, alebo kváder cuboid:A:B:C (|AB|, |AD|, |AE|)",
     [](RezArguments& a, const Value& v) { task::SetSolid(a.problem, SolidOf(v)); }},
    {"--origin", Takes::Origin, "V",
     "počiatok súradníc: A (osi x, y, z pozdĺž AB, AD, AE) alebo stred kocky",
     [](RezArguments& a, const Value& v) { a.problem.origin = *task::ReadOrigin(v.text).Value(); }},
    {"--json", Takes::Nothing, "", "odpoveď pre programy v JSON",
     [](RezArguments& a, const Value&) { a.json = true; }},
    {"--svg", Takes::FileName, "SÚBOR", "obrázok SVG", AddFigure<FigureFormat::Svg>},
    {"--pdf", Takes::FileName, "SÚBOR", "pracovný list A4 v PDF", AddFigure<FigureFormat::Pdf>},
    {"--png", Takes::FileName, "SÚBOR", "obrázok PNG", AddFigure<FigureFormat::Png>},
    {"--tikz", Takes::FileName, "SÚBOR", "obrázok TikZ na vloženie do LaTeXu (sada: dokument)",
     AddFigure<FigureFormat::Tikz>},
    {"--tex", Takes::FileName, "SÚBOR", "pracovný list ako dokument LaTeX",
     AddFigure<FigureFormat::Tex>},
    {"--steps", Takes::FileName, "SÚBOR", "postup konštrukcie v PDF, krok za krokom",
     AddFigure<FigureFormat::Steps>},
    {"--dpi", Takes::Number, "N", "rozlíšenie obrázka PNG (predvolene 300)",
     [](RezArguments& a, const Value& v) { a.figure.dpi = v.number; }, figure::DpiError},
    {"--solution", Takes::Nothing, "", "obrázky a list aj s riešením",
     [](RezArguments& a, const Value&) { a.figure.solution = true; }},
    {"--set", Takes::Number, "N", "sada N rôznych úloh s kľúčom riešení (--pdf, --tikz, --json)",
     [](RezArguments& a, const Value& v) {
         a.makeSet = true;
         a.set.tasks = v.number;
     },
     nullptr, Range{"Počet úloh v sade", 1, taskset::kMaxTasks}},
    {"--level", Takes::Number, "U", "úroveň úloh sady: 1, 2 alebo 3 (predvolene zmes)",
     [](RezArguments& a, const Value& v) { a.set.level = static_cast<taskset::Level>(v.number); },
     nullptr, Range{"Úroveň", 1, 3}},
    {"--groups", Takes::Number, "G", "počet skupín sady (predvolene 1)",
     [](RezArguments& a, const Value& v) { a.set.groups = v.number; }, nullptr,
     Range{"Počet skupín", 1, taskset::kMaxGroups}},
    {"--seed", Takes::Number, "S", "číslo sady; s tým istým číslom vznikne znova tá istá sada",
     [](RezArguments& a, const Value& v) { a.seed = static_cast<std::uint32_t>(v.number); },
     nullptr, Range{"Číslo sady", 0, INT32_MAX}},
    {"--key", Takes::FileName, "SÚBOR", "kľúč riešení sady zvlášť: PDF, pre názov *.tex LaTeX",
     [](RezArguments& a, const Value& v) {
         const bool latex = v.text.ends_with(".tex");
         a.key = FigureFile{latex ? FigureFormat::Tikz : FigureFormat::Pdf, v.text,
                            std::string(v.option)};
     }},
    {"--duplex", Takes::Nothing, "", "obojstranná tlač sady: každá skupina od nepárnej strany",
     [](RezArguments& a, const Value&) { a.duplex = true; }},
}};

// How many numbers were given, with the verb and the noun agreeing with the count as Slovak
// needs: 1 číslo, 2 až 4 čísla, 5 a viac čísel.
std::string NumbersGiven(std::size_t count) {
    const std::string n = std::to_string(count);
    if (count == 0)
        return "nie je zadané žiadne číslo";
    if (count == 1)
        return "zadané je 1 číslo";
    if (count <= 4)
        return "zadané sú " + n + " čísla";
    return "zadaných je " + n + " čísel";
}

// "--svg, --pdf, --png, --tikz alebo --tex": the options that write a file.
std::string FileOptionList() {
    std::vector<std::string_view> names;
    for (const Option& option : options) {
        // The set's key is no figure.
        if (option.takes == Takes::FileName && option.name != "--key")
            names.push_back(option.name);
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == names.size() ? " alebo " : ", ").append(names[i]);
    return list;
}

// Whether two names lead to one file: the same file when both exist (through a link, or another
// spelling), otherwise the same path once "." and ".." are taken out. Names are the file
// system's bytes, never converted.
bool SameFile(const std::string& firstName, const std::string& secondName) {
    namespace fs = std::filesystem;
    // "-" is standard output, which /dev/stdout names.
    const auto named = [](const std::string& name) {
        return name == "-" ? std::string("/dev/stdout") : name;
    };
    const std::string first = named(firstName), second = named(secondName);
    // Not std::filesystem::equivalent: it refuses to compare two pipes or devices.
    struct stat firstFile {};
    struct stat secondFile {};
    if (stat(first.c_str(), &firstFile) == 0 && stat(second.c_str(), &secondFile) == 0)
        return firstFile.st_dev == secondFile.st_dev && firstFile.st_ino == secondFile.st_ino;
    // Without a current folder, as given.
    const auto normal = [](const std::string& path) {
        std::error_code error;
        const fs::path absolute = fs::absolute(path, error);
        return (error ? fs::path(path) : absolute).lexically_normal();
    };
    return normal(first) == normal(second);
}

// The points as the arguments give them: nine numbers or three places on the cube, and the
// first of each kind as typed, to say what is mixed; and the edge a task's own words give,
// "kocka=6", as typed.
struct PointArguments {
    std::size_t coordinates = 0;
    std::vector<task::GivenPoint> placed;
    std::string firstNumber, firstPlaced;
    std::optional<task::TaskSolid> solid; // "kocka=6", "teleso=kvader:6:4:3"
    std::string solidWord;
    std::optional<section::Origin> origin; // "pociatok=A"
};

// Why an edge cannot be taken: a whole number out of the window's fields' range. Fractions and
// decimals are exact lengths like any other.
std::optional<std::string> EdgeError(const task::TaskEdge& edge, std::string_view typed) {
    const section::Rational& length = edge.length;
    if (exact::Denominator(length) == 1 && (length < INT32_MIN || length > INT32_MAX))
        return "Číslo " + Quoted(typed) + " je mimo rozsahu od -2147483648 do 2147483647.";
    return std::nullopt;
}

// The solid a task's words give ("kocka=6", "teleso=kvader:6:4:3"), as `--solid` would.
std::optional<std::string> SetTaskSolid(section::Problem& problem, const PointArguments& points) {
    if (!points.solid)
        return std::nullopt;
    for (const task::TaskEdge& edge : points.solid->edges) {
        if (auto error = EdgeError(edge, points.solidWord))
            return error;
    }
    task::SetSolid(problem, *points.solid);
    return std::nullopt;
}

// Puts the points into the problem; places only now that the cube's size is known.
std::optional<std::string> SetPoints(section::Problem& problem, const PointArguments& points) {
    if (points.coordinates > 0 && !points.placed.empty())
        return "Body sa zadávajú buď 9 číslami, alebo na kocke (napríklad K=AE L=BF:1:2 M=GH), nie "
               "oboma spôsobmi: " +
               Quoted(points.firstNumber) + " je číslo a " + Quoted(points.firstPlaced) +
               " bod na kocke.";
    if (points.placed.empty()) {
        if (points.coordinates != 9)
            return "Treba zadať 9 súradníc (X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3), " +
                   NumbersGiven(points.coordinates) + ".";
        for (section::Point& p : problem.points)
            p = task::FromWritten(p, problem.origin, *problem.solid);
        return std::nullopt;
    }
    const auto three = task::ThreeGivenPoints(points.placed);
    if (three.Error() != nullptr)
        return words::Slovak().Error(*three.Error());
    // Numbers may show a cube shrunk to a point, as the window does; a place needs edges.
    if (problem.edgeName.empty() && section::SignedEdge(problem) <= 0)
        return "Hrana kocky musí byť kladná, keď sú body zadané na kocke; zadali ste " +
               exact::ToString(section::SignedEdge(problem)) + ".";
    task::SetGivenPoints(problem, *three.Value());
    return std::nullopt;
}

bool Given(const std::vector<std::string>& given, std::string_view option) {
    return std::ranges::find(given, option) != given.end();
}

// The options only a set takes.
constexpr std::array kSetOnly{"--level", "--groups", "--seed", "--key", "--duplex"};

// A set's options: no points of its own, an output, and none of a single figure's options.
std::optional<std::string> CheckSet(const RezArguments& a, const std::vector<std::string>& given,
                                    const PointArguments& points, const std::string& cube) {
    if (!a.makeSet) {
        for (const char* option : kSetOnly) {
            if (Given(given, option))
                return "Voľba " + Quoted(option) + " platí iba spolu so --set.";
        }
    }
    if (points.coordinates > 0 || !points.placed.empty())
        return "Sada si úlohy vytvára sama: body sa k voľbe --set nezadávajú.";
    // A single task may show a cube shrunk to a point; a set's tasks need a cube to cut.
    if (a.makeSet && a.problem.edgeName.empty() && section::SignedEdge(a.problem) <= 0)
        return "Hrana kocky sady musí byť kladná, zadali ste " + cube + ".";
    // A cuboid's set draws its places on the cuboid, with the cuboid's own symmetries.
    const solid::Solid& solid = *a.problem.solid;
    if (a.makeSet && solid.kind == solid::SolidKind::Cube && exact::Denominator(solid.size[0]) != 1)
        return "Sada zatiaľ vytvára úlohy iba na kocke s celou hranou alebo na kvádri, zadali "
               "ste " +
               cube + ".";
    // A set is a document of many tasks: a PDF or a LaTeX one, never a single figure.
    for (const FigureFile& file : a.figures) {
        if (file.format != FigureFormat::Pdf && file.format != FigureFormat::Tikz)
            return "Voľba " + Quoted(file.option) +
                   " neplatí pre sadu; sada sa zapisuje do --pdf, --tikz alebo --json.";
    }
    if (a.figure.solution)
        return "Voľba „--solution“ neplatí pre sadu: kľúč riešení je v nej vždy.";
    if (a.figures.empty() && !a.json && !a.key)
        return "Sada potrebuje výstup: --pdf, --tikz alebo --json.";
    if (a.duplex && a.figures.empty() && !a.key)
        return "Voľba „--duplex“ platí iba spolu s dokumentom sady (--pdf, --tikz alebo --key).";
    return std::nullopt;
}

// Checks that fit together only once everything has been read.
std::optional<std::string> CheckTogether(const RezArguments& a,
                                         const std::vector<std::string>& given) {
    const bool png = std::any_of(a.figures.begin(), a.figures.end(),
                                 [](const FigureFile& f) { return f.format == FigureFormat::Png; });
    if (Given(given, "--dpi") && !png)
        return "Voľba --dpi platí iba spolu s --png.";
    if (a.figure.solution && a.figures.empty())
        return "Voľba --solution platí iba spolu s obrázkom (" + FileOptionList() + ").";
    // The set's key is one more file written.
    std::vector<FigureFile> outputs = a.figures;
    if (a.key)
        outputs.push_back(*a.key);
    for (auto first = outputs.begin(); first != outputs.end(); ++first) {
        for (auto second = first + 1; second != outputs.end(); ++second) {
            if (SameFile(first->path, second->path))
                return "Voľby " + Quoted(first->option) + " a " + Quoted(second->option) +
                       " zapisujú do toho istého súboru " + Quoted(second->path) + ".";
        }
    }
    return std::nullopt;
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
    RezArguments& a = parsed.arguments;
    std::vector<std::string> given; // option names seen, so none is given twice
    PointArguments points;
    std::string cube; // the cube's edge as given, for a set's message
    const auto fail = [&parsed](std::string error) {
        parsed.error = std::move(error);
        return parsed;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // As a shell passes "" or an unset variable in quotes: nothing to read as a number.
        if (argument.empty())
            return fail("Na " + std::to_string(i + 1) + ". mieste je prázdny argument.");
        if (!argument.starts_with("--") && argument.find('=') != std::string::npos) {
            // A point, several with their separators ("K=AE, L=BF"), or the task's edge.
            const auto read = task::ReadTaskWords(argument);
            if (read.Error() != nullptr)
                return fail(words::Slovak().Error(*read.Error()));
            for (const task::TaskWord& word : *read.Value()) {
                if (const auto* point = std::get_if<task::GivenPoint>(&word)) {
                    if (points.placed.empty())
                        points.firstPlaced = argument;
                    points.placed.push_back(*point);
                } else if (const auto* origin = std::get_if<section::Origin>(&word)) {
                    if (points.origin || Given(given, "--origin"))
                        return fail("Počiatok sústavy je zadaný dvakrát.");
                    points.origin = *origin;
                } else if (points.solid || Given(given, "--cube") || Given(given, "--solid")) {
                    return fail(std::holds_alternative<task::TaskEdge>(word)
                                    ? "Hrana kocky je zadaná dvakrát."
                                    : "Teleso je zadané dvakrát.");
                } else {
                    const auto* edge = std::get_if<task::TaskEdge>(&word);
                    points.solid = edge != nullptr ? task::TaskSolid{solid::SolidKind::Cube,
                                                                     {*edge, *edge, *edge}}
                                                   : std::get<task::TaskSolid>(word);
                    points.solidWord = argument;
                }
            }
            continue;
        }
        if (!argument.starts_with("--")) {
            std::string error;
            const auto number = ReadInteger(argument, error);
            if (!number)
                return fail(error);
            if (points.coordinates == 0)
                points.firstNumber = argument;
            if (points.coordinates < 9) {
                section::Point& p = a.problem.points[points.coordinates / 3];
                section::Rational* const coordinate[] = {&p.x, &p.y, &p.z};
                *coordinate[points.coordinates % 3] = *number;
            }
            ++points.coordinates;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const Option& o) { return o.name == name; });
        if (option == options.end())
            return fail("Neznáma voľba " + Quoted(name) + ".");
        if (std::find(given.begin(), given.end(), name) != given.end())
            return fail("Voľba " + Quoted(name) + " je zadaná dvakrát.");
        if (name == "--cube" && (points.solid || Given(given, "--solid")))
            return fail("Hrana kocky je zadaná dvakrát.");
        if (name == "--solid" && (points.solid || Given(given, "--cube")))
            return fail("Teleso je zadané dvakrát.");
        if (name == "--origin" && points.origin)
            return fail("Počiatok sústavy je zadaný dvakrát.");
        given.push_back(name);
        std::string value;
        if (option->takes == Takes::Nothing) {
            if (equals != std::string::npos)
                return fail("Voľba " + Quoted(name) + " nemá hodnotu.");
        } else {
            if (equals != std::string::npos)
                value = argument.substr(equals + 1);
            else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
                value = arguments[++i];
            if (value.empty())
                return fail("Za voľbou " + Quoted(name) + " chýba " +
                            (option->takes == Takes::Number   ? "číslo."
                             : option->takes == Takes::Size   ? "číslo alebo písmeno."
                             : option->takes == Takes::Solid  ? "teleso, napríklad cuboid:6:4:3."
                             : option->takes == Takes::Origin ? "A alebo stred."
                                                              : "názov súboru."));
        }
        std::int32_t number = 0;
        if (option->takes == Takes::Origin) {
            if (const auto origin = task::ReadOrigin(value); origin.Error() != nullptr)
                return fail(words::Slovak().Error(*origin.Error()));
        } else if (option->takes == Takes::Size) {
            // As a task's "kocka=" takes it: a fraction or a decimal too.
            const auto edge = task::ReadEdge(value);
            if (edge.Error() != nullptr)
                return fail(words::Slovak().Error(*edge.Error()));
            if (auto error = EdgeError(*edge.Value(), value))
                return fail(*error);
        } else if (option->takes == Takes::Solid) {
            const auto solid = task::ReadSolid(value);
            if (solid.Error() != nullptr)
                return fail(words::Slovak().Error(*solid.Error()));
            for (const task::TaskEdge& edge : solid.Value()->edges) {
                if (auto error = EdgeError(edge, value))
                    return fail(*error);
            }
        } else if (option->takes == Takes::Number) {
            std::string error;
            const auto read = ReadInteger(value, error, option->range);
            if (!read)
                return fail(error);
            number = *read;
            if (option->check != nullptr) {
                if (auto problem = option->check(number))
                    return fail(*problem);
            }
            if (option->range && (number < option->range->from || number > option->range->to))
                return fail(OutOfRange(*option->range, std::to_string(number)));
        }
        option->set(a, {value, number, option->name});
        if (name == "--cube" || name == "--solid")
            cube = value;
    }
    if (auto error = SetTaskSolid(a.problem, points))
        return fail(*error);
    if (points.origin)
        a.problem.origin = *points.origin;
    if (a.makeSet ||
        std::ranges::any_of(kSetOnly, [&](const char* option) { return Given(given, option); })) {
        if (auto error = CheckSet(a, given, points, cube))
            return fail(*error);
        a.set.solid = a.problem.solid;
        a.set.edgeName = a.problem.edgeName;
        a.set.origin = a.problem.origin;
        if (auto error = CheckTogether(a, given))
            return fail(*error);
        return parsed;
    }
    if (auto error = SetPoints(a.problem, points))
        return fail(*error);
    if (auto error = CheckTogether(a, given))
        return fail(*error);
    return parsed;
}

const std::string& Usage() {
    static const std::string usage = [] {
        std::string text = "Použitie: plandor-rez X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3 [VOĽBY]\n"
                           "          plandor-rez K=MIESTO L=MIESTO M=MIESTO [VOĽBY]\n"
                           "Vypočíta rez kocky s hranou S (predvolene 4, stred v začiatku "
                           "sústavy) rovinou\n"
                           "cez tri body. Čísla sa zapisujú ako v okne programu Plandor "
                           "(aj $FF, 0x1F).\n"
                           "S hranou a (--cube a) sú dĺžky aj súradnice násobky a.\n"
                           "Bod na kocke: vrchol E, stred hrany AE, bod hrany AE:1:2 "
                           "(|AK| : |KE| = 1 : 2),\n"
                           "bod priamky AE@3/2 (A + 3/2 · (E − A)), stred steny ABCD, bod "
                           "roviny steny\n"
                           "ABFE@1/4;1/2 (A + 1/4 · (B − A) + 1/2 · (E − A)), bod "
                           "uhlopriečky steny\n"
                           "alebo kocky ako bod hrany (AC, AC:1:3, AC@3/2, AG:1:2), stred "
                           "kocky ABCDEFGH,\n"
                           "súradnice [1;-2;1/2].\n"
                           "Bod so znakmi ; [ ] sa v shelli píše v úvodzovkách: "
                           "'N=ABFE@1/4;1/2'.\n"
                           "SÚBOR - je štandardný výstup.\n"
                           "Voľby:\n";
        for (const Option& option : options) {
            std::string words = "  " + std::string(option.name);
            if (!option.placeholder.empty())
                words += " " + std::string(option.placeholder);
            // Columns by characters, not bytes: the placeholders have letters outside ASCII.
            const auto width = static_cast<std::size_t>(std::count_if(
                words.begin(), words.end(), [](char c) { return (c & 0xC0) != 0x80; }));
            text += words + std::string(width < 18 ? 18 - width : 1, ' ') +
                    std::string(option.help) + "\n";
        }
        return text;
    }();
    return usage;
}

} // namespace plandor::rez
