#include "rez/SetReport.h"

#include "rez/Json.h"
#include "rez/Report.h"
#include "words/Words.h"

namespace plandor::rez {

namespace {

std::string TaskJson(const taskset::SetTask& task, std::size_t n) {
    std::string json = "{\"n\": " + std::to_string(n) +
                       ", \"level\": " + std::to_string(static_cast<int>(task.level)) +
                       ", \"given\": [";
    for (std::size_t i = 0; i < task.given.size(); ++i) {
        json += (i == 0 ? "" : ", ") + std::string("{\"label\": ") +
                JsonString(task.given[i].name) +
                ", \"place\": " + JsonString(task::PlaceCode(task.given[i].place)) + "}";
    }
    json += "], \"sentence\": " + JsonString(AsciiMinus(words::Slovak().TaskSentence(
                                      task.given, {}, task.answer.problem.solid->kind)));
    return json + ", \"answer\": " + JsonReport(task.answer) + "}";
}

} // namespace

std::string SetJson(const taskset::TaskSet& set) {
    const taskset::SetRequest& request = set.request;
    std::string json = "{\"seed\": " + std::to_string(request.seed) + ", \"level\": " +
                       (request.level ? std::to_string(static_cast<int>(*request.level)) : "null") +
                       ", \"groups\": [";
    for (std::size_t g = 0; g < set.groups.size(); ++g) {
        json += (g == 0 ? "" : ", ") + std::string("{\"name\": ") +
                JsonString(taskset::GroupLetter(g)) + ", \"tasks\": [";
        for (std::size_t t = 0; t < set.groups[g].size(); ++t)
            json += (t == 0 ? "" : ", ") + TaskJson(set.groups[g][t], t + 1);
        json += "]}";
    }
    return json + "]}\n";
}

std::string SetSummary(const taskset::TaskSet& set) {
    std::string text = "Sada " + std::to_string(set.request.seed) + ": ";
    const std::size_t groups = set.groups.size();
    text += words::Slovak().Counted(set.groups.front().size(), words::Noun::Task);
    if (groups > 1)
        text += " v každej zo skupín A " + std::string(groups == 2 ? "a" : "až") + " " +
                taskset::GroupLetter(groups - 1);
    return text + ".\n";
}

} // namespace plandor::rez
