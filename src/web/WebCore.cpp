#include "web/WebCore.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <vector>

#include "answer/Answer.h"
#include "answer/ConstructionText.h"
#include "figuremodel/Figure.h"
#include "figuremodel/SolutionText.h"
#include "figuremodel/Svg.h"
#include "figuremodel/Tikz.h"
#include "rez/Arguments.h"
#include "rez/Json.h"
#include "rez/Report.h"
#include "section/Radical.h"
#include "task/Origin.h"
#include "task/ReadTask.h"
#include "web/SceneJson.h"
#include "words/Words.h"

namespace plandor::web {

namespace {

std::string Error(const std::string& message) {
    return "{\"error\": " + rez::JsonString(message) + "}";
}

// How many UTF-16 units the page's string has for these UTF-8 bytes: one for each character,
// two for one beyond the Basic Multilingual Plane.
std::size_t Utf16Length(std::string_view bytes) {
    std::size_t units = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// With the wrong part of the words, for the page to mark it: "span": [its start, its length] in
// the page's own string units.
std::string Error(const std::string& message, std::string_view words,
                  const std::optional<task::Span>& span) {
    if (!span)
        return Error(message);
    return "{\"error\": " + rez::JsonString(message) + ", \"span\": [" +
           std::to_string(Utf16Length(words.substr(0, span->offset))) + ", " +
           std::to_string(Utf16Length(words.substr(span->offset, span->length))) + "]}";
}

std::vector<std::string> Split(std::string_view words) {
    std::vector<std::string> parts;
    while (!words.empty()) {
        const std::size_t start = words.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        words.remove_prefix(start);
        const std::size_t end = words.find(' ');
        parts.emplace_back(words.substr(0, end));
        words.remove_prefix(end == std::string_view::npos ? words.size() : end);
    }
    return parts;
}

bool IsOption(std::string_view word) {
    return word.size() > 1 && word.front() == '-' &&
           (word[1] == '-' || (word[1] >= 'a' && word[1] <= 'z'));
}

// The task the words give, or the Slovak sentence saying why the page cannot answer them: the
// command's own for bad words, and one for what only the command does (files, class sets), and
// the span of the wrong part in the words when the task line or the edge names it.
struct Task {
    std::optional<rez::RezArguments> arguments;
    std::string error;
    std::optional<task::Span> span{};
};

// A reading's error about `read`, a part of the words starting at `offset`: its sentence, and
// its span in the words.
Task Wrong(const task::ReadError& error, std::string_view read, std::size_t offset) {
    std::optional<task::Span> span = error.SpanIn(read);
    if (span)
        span->offset += offset;
    return {std::nullopt, words::Slovak().Error(error), span};
}

Task FromArguments(const std::vector<std::string>& arguments) {
    const rez::ParsedArguments parsed = rez::ParseArguments(arguments);
    if (parsed.request != rez::Request::Compute)
        return {std::nullopt, "Pomoc a verziu vypisuje len príkaz plandor-rez."};
    if (parsed.error)
        return {std::nullopt, *parsed.error};
    if (parsed.arguments.makeSet)
        return {std::nullopt, "Sadu úloh pre triedu vytvára len príkaz plandor-rez."};
    if (!parsed.arguments.figures.empty())
        return {std::nullopt, "Stránka nezapisuje súbory; obrázok si stiahnite tlačidlom."};
    return {parsed.arguments, {}};
}

// A length as the command takes it: its letter, or its number.
std::string Typed(const task::TaskEdge& edge) {
    return edge.letter.empty() ? section::FormatRational(edge.length) : edge.letter;
}

// The words are the task line as typed and the page's own edge after it, "--cube 6", or its
// cuboid in the line, "teleso=kvader:6:4:3". The line
// is read as the window's task line is, then handed to the command's reading in its canonical
// form, so both compute the same problem. The command's options in the line are the command's
// business: those only it does say so, any other is not part of a task.
Task Read(std::string_view words) {
    const std::vector<std::string> all = Split(words);
    std::string_view line = words;
    std::optional<std::string> cube;
    const std::size_t n = all.size();
    if (n >= 2 && all[n - 2] == "--cube") {
        cube = all[n - 1];
    } else if (n >= 1 && all[n - 1].starts_with("--cube=")) {
        cube = all[n - 1].substr(7);
    }
    if (cube)
        line = line.substr(0, line.rfind("--cube"));
    // A wrong edge is the edge field's part, whatever the line holds.
    const auto edge =
        cube ? task::ReadEdge(*cube) : task::Reading<task::TaskEdge>(task::TaskEdge{});
    if (const task::ReadError* error = edge.Error()) {
        Task task = FromArguments(all);
        if (!task.arguments)
            task.span = Wrong(*error, *cube, words.rfind(*cube)).span;
        return task;
    }
    const std::vector<std::string> lineWords = Split(line);
    const auto option = std::ranges::find_if(lineWords, IsOption);
    if (option != lineWords.end()) {
        Task task = FromArguments(all);
        if (task.arguments)
            return Wrong(*task::ReadTaskWords(*option).Error(), *option, line.find(*option));
        return task;
    }
    if (line.find('=') == std::string_view::npos)
        return FromArguments(all); // nine numbers
    const task::Reading<task::Task> read = task::ReadTask(line);
    if (read.Error() != nullptr)
        return Wrong(*read.Error(), line, 0);
    std::vector<std::string> canonical;
    for (const task::GivenPoint& point : read.Value()->points)
        canonical.push_back(point.name + "=" + task::PlaceCode(point.place));
    if (const auto& taskEdge = read.Value()->edge) {
        const std::string typed = Typed(*taskEdge);
        if (cube && !(*edge.Value() == *taskEdge))
            return {std::nullopt, "Hrana kocky je zadaná dvakrát: v úlohe " + typed +
                                      " a v poli hrany " + *cube + "."};
        cube = typed;
    }
    if (const auto& solid = read.Value()->solid) {
        // The line's solid is the page's choice, never beside the cube's edge field.
        if (cube)
            return {std::nullopt,
                    "Teleso je zadané dvakrát: v úlohe a v poli hrany " + *cube + "."};
        std::string code = solid->kind == solid::SolidKind::Cube ? "cube" : "cuboid";
        for (std::size_t i = 0; i < (solid->kind == solid::SolidKind::Cube ? 1U : 3U); ++i)
            code += ":" + Typed(solid->edges[i]);
        canonical.emplace_back("--solid");
        canonical.push_back(code);
    }
    if (cube) {
        canonical.emplace_back("--cube");
        canonical.push_back(*cube);
    }
    if (const auto& origin = read.Value()->origin) {
        canonical.emplace_back("--origin");
        canonical.push_back(task::OriginCode(*origin));
    }
    return FromArguments(canonical);
}

// Runs a call, turning a lack of memory into the command's message instead of an abort.
template <typename Call> std::string Guarded(std::string_view words, Call call) {
    // Longer words are refused unread: the page never sends such, and no length of text given
    // to the core may leave it unable to answer the next call.
    constexpr std::size_t kMaxWords = 1000;
    if (words.size() > kMaxWords)
        return Error(
            "Úloha je pridlhá na výpočet v stránke; dlhé úlohy počíta príkaz plandor-rez.");
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return Error("Nedostatok pamäte.");
    }
}

} // namespace

std::string AnswerJson(std::string_view words) {
    return Guarded(words, [&] {
        const Task task = Read(words);
        if (!task.arguments)
            return Error(task.error, words, task.span);
        return rez::JsonReport(answer::Solve(task.arguments->problem));
    });
}

std::string FigureText(std::string_view words, std::string_view format, bool solution, int step) {
    return Guarded(words, [&] {
        if (format != "svg" && format != "tikz")
            return Error("Obrázok vo formáte „" + std::string(format) + "“ jadro nekreslí.");
        const auto text = format == "svg" ? figure::SvgPicture : figure::TikzPicture;
        const Task task = Read(words);
        if (!task.arguments)
            return Error(task.error, words, task.span);
        const answer::Answer answer = answer::Solve(task.arguments->problem);
        if (answer.kind == section::SectionKind::NoPlane)
            return Error("Obrázky sa nevytvorili, lebo rovina nie je určená.");
        if (step == -1)
            return text(figure::BuildFigure(answer, solution));
        const std::size_t steps = answer::ConstructionStepLines(answer).size();
        if (step < 0 || static_cast<std::size_t>(step) > steps)
            return Error("Konštrukcia nemá krok " + std::to_string(step) + ".");
        return text(figure::BuildStepFigure(answer, static_cast<std::size_t>(step)));
    });
}

std::string SceneText(std::string_view words) {
    return Guarded(words, [&] {
        const Task task = Read(words);
        if (!task.arguments)
            return Error(task.error, words, task.span);
        return SceneJson(figure::BuildScene(answer::Solve(task.arguments->problem)));
    });
}

std::string SheetJson(std::string_view words) {
    return Guarded(words, [&] {
        const Task task = Read(words);
        if (!task.arguments)
            return Error(task.error, words, task.span);
        const answer::Answer answer = answer::Solve(task.arguments->problem);
        return "{\"task\": " + rez::JsonStrings(figure::TaskLines(answer.problem)) +
               ", \"solution\": " + rez::JsonStrings(figure::SolutionLines(answer)) +
               ", \"construction\": " + rez::JsonStrings(answer::ConstructionLines(answer)) + "}";
    });
}

} // namespace plandor::web
