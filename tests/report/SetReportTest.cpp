/*
 * Checks the JSON and the one-line summary written for a generated task set. Made builds a small
 * set from a seed, SetJson writes it, and Qt parses the result again. Places, levels and answers
 * are then compared with the set they came from, so a change in how tasks are generated needs no
 * new expected values here.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "report/Report.h"
#include "report/SetReport.h"
#include "task/ReadPlace.h"

namespace plandor::report {
namespace {

taskset::TaskSet Made(std::uint64_t seed) {
    taskset::SetRequest request;
    request.tasks = 4;
    request.groups = 2;
    request.seed = seed;
    // std::get throws std::bad_variant_access when the result holds anything but a TaskSet, so a
    // refused request fails the calling test here.
    return std::get<taskset::TaskSet>(taskset::MakeTaskSet(request));
}

// The set's JSON holds what makes it again and, per task, its places, level and whole answer.
TEST(SetReport, JsonHoldsSeedGroupsAndEveryTasksAnswer) {
    const taskset::TaskSet set = Made(31);
    const std::string json = SetJson(set);
    // One minus sign, the hyphen, in the sentences too: "N = A + 1/4 · (B - A)".
    EXPECT_EQ(json.find("−"), std::string::npos);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
    const QJsonObject root = document.object();
    EXPECT_EQ(root["seed"].toInt(), 31);
    // Made asks for no level, which the set writes as null; each task below still states its own.
    EXPECT_TRUE(root["level"].isNull());
    const QJsonArray groups = root["groups"].toArray();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[1]["name"].toString(), "B");
    const QJsonArray tasks = groups[1]["tasks"].toArray();
    ASSERT_EQ(tasks.size(), 4);
    for (qsizetype t = 0; t < tasks.size(); ++t) {
        const taskset::SetTask& task = set.groups[1][static_cast<std::size_t>(t)];
        const QJsonObject object = tasks[t].toObject();
        EXPECT_EQ(object["n"].toInt(), t + 1);
        EXPECT_EQ(object["level"].toInt(), static_cast<int>(task.level));
        const QJsonArray given = object["given"].toArray();
        ASSERT_EQ(given.size(), 3);
        for (qsizetype i = 0; i < 3; ++i) {
            const task::GivenPoint& point = task.given[static_cast<std::size_t>(i)];
            EXPECT_EQ(given[i]["label"].toString().toStdString(), point.name);
            // The written place is read back and compared as a value, which shows that the JSON's
            // text is enough to rebuild the point.
            const auto read = task::ReadPlace(given[i]["place"].toString().toStdString());
            ASSERT_NE(read.Value(), nullptr);
            EXPECT_TRUE(*read.Value() == point.place);
        }
        EXPECT_TRUE(object["sentence"].toString().startsWith("Zostrojte rez kocky ABCDEFGH"));
        // The single task's JSON, whole.
        EXPECT_EQ(
            QJsonDocument(object["answer"].toObject()).toJson(),
            QJsonDocument::fromJson(QByteArray::fromStdString(JsonReport(task.answer))).toJson());
    }
}

TEST(SetReport, TheSameSeedGivesTheSameJson) {
    // Two separate calls of Made, so the equality covers the generation of the tasks as well as
    // the writing.
    EXPECT_EQ(SetJson(Made(8)), SetJson(Made(8)));
    EXPECT_NE(SetJson(Made(8)), SetJson(Made(9)));
}

TEST(SetReport, SummaryNamesTheSetAndItsGroups) {
    EXPECT_EQ(SetSummary(Made(8)), "Sada 8: 4 úlohy v každej zo skupín A a B.\n");
}

} // namespace
} // namespace plandor::report
