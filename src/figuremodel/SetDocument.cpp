#include "figuremodel/SetDocument.h"

#include "figuremodel/Figure.h"
#include "figuremodel/SolutionText.h"
#include "words/Words.h"

namespace plandor::figure {

std::array<double, 2> SetProjection(const section::Point& point) {
    const FigurePoint drawn = Project(point);
    return {drawn.x, drawn.y};
}

std::string GroupHeading(const taskset::TaskSet& set, std::size_t group) {
    return set.groups.size() > 1 ? "Skupina " + taskset::GroupLetter(group) : "";
}

std::string KeyHeading(const taskset::TaskSet& set, std::size_t group) {
    std::string heading = "Kľúč riešení – sada " + std::to_string(set.request.seed);
    if (set.groups.size() > 1)
        heading += ", skupina " + taskset::GroupLetter(group);
    return heading;
}

std::string SetTitle(const taskset::TaskSet& set) {
    return words::Slovak().Title(set.request.solid->kind);
}

std::vector<std::string> SetTaskLines(const taskset::SetTask& task, std::size_t number) {
    std::vector<std::string> lines = TaskLines(task.answer.problem);
    lines.front().insert(0, std::to_string(number) + ". ");
    return lines;
}

std::string KeyTaskHeading(const taskset::SetTask& task, std::size_t number) {
    return "Úloha " + std::to_string(number) + " – úroveň " +
           std::to_string(static_cast<int>(task.level));
}

std::vector<SetPage> TaskPages(const taskset::TaskSet& set) {
    std::vector<SetPage> pages;
    for (std::size_t g = 0; g < set.groups.size(); ++g) {
        for (std::size_t t = 0; t < set.groups[g].size(); ++t) {
            if (t % kTasksPerPage == 0)
                pages.push_back({g, {}});
            pages.back().tasks.push_back(t);
        }
    }
    return pages;
}

std::vector<SetPage> KeyPages(const std::vector<std::vector<double>>& heightsMm, double roomMm) {
    std::vector<SetPage> pages;
    for (std::size_t g = 0; g < heightsMm.size(); ++g) {
        double used = 0;
        for (std::size_t t = 0; t < heightsMm[g].size(); ++t) {
            const double height = heightsMm[g][t];
            if (t == 0 || used + height > roomMm) {
                pages.push_back({g, {}});
                used = 0;
            }
            pages.back().tasks.push_back(t);
            used += height;
        }
    }
    return pages;
}

} // namespace plandor::figure
