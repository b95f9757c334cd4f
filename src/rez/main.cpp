// plandor-rez: the exact section of the cube by the plane through three points, for a terminal
// or a program, and worksheet figures of it.
#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "answer/Answer.h"
#include "figure/FigureApplication.h"
#include "figure/WriteFigure.h"
#include "figure/WriteTaskSet.h"
#include "figuremodel/SetDocument.h"
#include "files/WriteFile.h"
#include "report/Report.h"
#include "report/SetReport.h"
#include "request/Arguments.h"
#include "rez/Usage.h"

namespace {

constexpr int computed = 0;
constexpr int notWritten = 1;
constexpr int badArguments = 2;
constexpr int noPlane = 3;

// Writes every figure asked for, reporting each that fails. Qt starts only here, once for all
// the painted figures, so the text answer, SVG and TikZ alone stay quick.
bool WriteFigures(const plandor::request::RezArguments& arguments,
                  const plandor::answer::Answer& answer) {
    using namespace plandor;
    std::optional<figure::FigureApplication> application;
    if (std::ranges::any_of(arguments.figures, [](const request::FigureFile& file) {
            return figure::IsPainted(file.format);
        }))
        application.emplace();
    bool written = true;
    for (const request::FigureFile& file : arguments.figures) {
        if (const auto error =
                figure::WriteFigure(answer, arguments.figure, file.format, file.path)) {
            std::cerr << "plandor-rez: " << *error << "\n";
            written = false;
        }
    }
    return written;
}

// A figure or document sent to standard output is all it carries, so a program reading it
// gets a clean file; the answer is printed only when nothing else goes there.
bool IsOnStandardOutput(const plandor::request::FigureFile& file) {
    return plandor::files::IsStandardOutput(file.path);
}

// A class set: made from its seed, or from one chosen now and printed, so the same set can be
// made again; nothing is written when the set cannot be made as asked.
int RunSet(const plandor::request::RezArguments& arguments) {
    using namespace plandor;
    taskset::SetRequest request = arguments.set;
    // The clock, not std::random_device, which may throw where the system has no source.
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    request.seed = arguments.seed ? *arguments.seed : static_cast<std::uint64_t>(now % 9999 + 1);
    request.project = figure::SetProjection;
    const auto made = taskset::MakeTaskSet(request);
    const auto* madeSet = std::get_if<taskset::TaskSet>(&made);
    if (madeSet == nullptr) {
        std::cerr << "plandor-rez: " << std::get_if<taskset::SetShortage>(&made)->reason << "\n";
        return badArguments;
    }
    const taskset::TaskSet& set = *madeSet;
    if (!std::ranges::any_of(arguments.figures, IsOnStandardOutput) &&
        !(arguments.key && IsOnStandardOutput(*arguments.key)))
        std::cout << (arguments.json ? report::SetJson(set) : report::SetSummary(set))
                  << std::flush;
    if (!std::cout) {
        std::cerr << "plandor-rez: Výsledok sa nepodarilo zapísať na štandardný výstup.\n";
        return notWritten;
    }
    // With a key of its own, the pupils' pages go without it.
    const figure::SetLayout pages{true, !arguments.key, arguments.duplex};
    std::vector<std::pair<request::FigureFile, figure::SetLayout>> documents;
    for (const request::FigureFile& file : arguments.figures)
        documents.emplace_back(file, pages);
    if (arguments.key)
        documents.emplace_back(*arguments.key, figure::SetLayout{false, true, arguments.duplex});
    bool written = true;
    for (const auto& [file, layout] : documents) {
        if (const auto error = figure::WriteTaskSet(set, file.format, file.path, layout)) {
            std::cerr << "plandor-rez: " << *error << "\n";
            written = false;
        }
    }
    return written ? computed : notWritten;
}

int Run(const std::vector<std::string>& given) {
    using namespace plandor;
    const request::ParsedArguments parsed = request::ParseArguments(given);
    if (parsed.request == request::Request::Help) {
        std::cout << rez::Usage() << std::flush;
        return std::cout ? computed : notWritten;
    }
    if (parsed.request == request::Request::Version) {
        std::cout << "plandor-rez " PLANDOR_VERSION "\n" << std::flush;
        return std::cout ? computed : notWritten;
    }
    if (parsed.error) {
        // The reason alone, where it is seen; the usage is a command away.
        std::cerr << "plandor-rez: " << *parsed.error << "\nPomoc: plandor-rez --help\n";
        return badArguments;
    }
    const request::RezArguments& arguments = parsed.arguments;
    if (arguments.makeSet)
        return RunSet(arguments);
    const answer::Answer answer = answer::Solve(arguments.problem);
    const bool figureOnStandardOutput = std::ranges::any_of(arguments.figures, IsOnStandardOutput);
    if (!figureOnStandardOutput)
        std::cout << (arguments.json ? report::JsonReport(answer) : report::TextReport(answer))
                  << std::flush;
    if (!std::cout) {
        std::cerr << "plandor-rez: Výsledok sa nepodarilo zapísať na štandardný výstup.\n";
        return notWritten;
    }
    if (answer.kind == section::SectionKind::NoPlane) {
        if (!arguments.figures.empty())
            std::cerr << "plandor-rez: Obrázky sa nevytvorili, lebo rovina nie je určená.\n";
        return noPlane;
    }
    if (!arguments.figures.empty() && !WriteFigures(arguments, answer))
        return notWritten;
    return computed;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        std::cerr << "plandor-rez: Nedostatok pamäte.\n";
        return notWritten;
    }
}
