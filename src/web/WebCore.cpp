#include "web/WebCore.h"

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

namespace plandor::web {

namespace {

std::string Error(const std::string& message) {
    return "{\"error\": " + rez::JsonString(message) + "}";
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

// The task the words give, or the Slovak sentence saying why the page cannot answer them: the
// command's own for bad words, and one for what only the command does (files, class sets).
struct Task {
    std::optional<rez::RezArguments> arguments;
    std::string error;
};

Task Read(std::string_view words) {
    const rez::ParsedArguments parsed = rez::ParseArguments(Split(words));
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
            return Error(task.error);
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
            return Error(task.error);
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

std::string SheetJson(std::string_view words) {
    return Guarded(words, [&] {
        const Task task = Read(words);
        if (!task.arguments)
            return Error(task.error);
        const answer::Answer answer = answer::Solve(task.arguments->problem);
        return "{\"task\": " + rez::JsonStrings(figure::TaskLines(answer.problem)) +
               ", \"solution\": " + rez::JsonStrings(figure::SolutionLines(answer)) +
               ", \"construction\": " + rez::JsonStrings(answer::ConstructionLines(answer)) + "}";
    });
}

} // namespace plandor::web
