#include "figuremodel/SetDocument.h"

#include "solid/Box.h"
#include "support/ClassSet.h"
#include "support/NamedCase.h"
#include "task/ReadPlace.h"
#include "words/Words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plandor::figure {
namespace {

using ::testing::ElementsAre;

TEST(SetDocument, PutsFourTasksToAPageAndEachGroupOnItsOwnPages) {
    const taskset::TaskSet set = MakeClassSet(5, 2);
    EXPECT_THAT(TaskPages(set), ElementsAre(SetPage{0, {0, 1, 2, 3}}, SetPage{0, {4}},
                                            SetPage{1, {0, 1, 2, 3}}, SetPage{1, {4}}));
}

TEST(SetDocument, NamesTheGroupsOnlyWhenThereAreSome) {
    const taskset::TaskSet one = MakeClassSet(1, 1), two = MakeClassSet(1, 2);
    EXPECT_EQ(GroupHeading(one, 0), "");
    EXPECT_EQ(GroupHeading(two, 1), "Skupina B");
    EXPECT_EQ(KeyHeading(one, 0), "Kľúč riešení – sada 7431");
    EXPECT_EQ(KeyHeading(two, 1), "Kľúč riešení – sada 7431, skupina B");
}

TEST(SetDocument, NumbersTheTaskSentenceAndGivesTheEdge) {
    const taskset::TaskSet set = MakeClassSet(3, 1);
    const taskset::SetTask& task = set.groups[0][2];
    EXPECT_THAT(SetTaskLines(task, 3), ElementsAre("3. " + words::Slovak().TaskSentence(task.given),
                                                   "Hrana kocky má dĺžku 4."));
    EXPECT_EQ(KeyTaskHeading(task, 3),
              "Úloha 3 – úroveň " + std::to_string(static_cast<int>(task.level)));
}

TEST(SetDocument, NamesTheSolidInTheTitle) {
    taskset::TaskSet set{MakeClassSet(1, 1)};
    EXPECT_EQ(SetTitle(set), "Rez kocky");
    set.request.solid = std::make_shared<const solid::Solid>(solid::Cuboid(6, 4, 3));
    EXPECT_EQ(SetTitle(set), "Rez kvádra");
}

// A cuboid's set says its three edges where the cube's says its edge.
TEST(SetDocument, GivesACuboidsEdges) {
    const std::array<task::GivenPoint, 3> given =
        *task::ThreeGivenPoints({*task::ReadGivenPoint("K=AE").Value(),
                                 *task::ReadGivenPoint("L=BF:1:2").Value(),
                                 *task::ReadGivenPoint("M=GH").Value()})
             .Value();
    taskset::SetTask task{given, taskset::Level::Basic, {}};
    task.answer.problem.solid = std::make_shared<const solid::Solid>(solid::Cuboid(6, 4, 3));
    task::SetGivenPoints(task.answer.problem, task.given);
    EXPECT_THAT(SetTaskLines(task, 2),
                ElementsAre("2. Zostrojte rez kvádra ABCDEFGH rovinou KLM, kde K je stred hrany "
                            "AE; L leží na hrane BF, |BL| : |LF| = 1 : 2; M je stred hrany GH.",
                            "Hrany kvádra majú dĺžky |AB| = 6, |AD| = 4, |AE| = 3."));
}

struct KeyCase : NamedCase {
    std::vector<std::vector<double>> heightsMm;
    std::vector<SetPage> pages;
};

// A page of 100 mm.
const KeyCase kKeyCases[] = {
    {{"AllOnOnePage"}, {{30, 30, 40}}, {{0, {0, 1, 2}}}},
    {{"OneTooManyGoesOn"}, {{30, 30, 41}}, {{0, {0, 1}}, {0, {2}}}},
    {{"LongConstructionAlone"}, {{20, 130, 20}}, {{0, {0}}, {0, {1}}, {0, {2}}}},
    {{"GroupsFromNewPages"}, {{30}, {30, 30}}, {{0, {0}}, {1, {0, 1}}}},
};

class KeyLayout : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyLayout, NeverCutsATasksBlock) {
    const KeyCase& c = GetParam();
    const std::vector<SetPage> pages = KeyPages(c.heightsMm, 100);
    EXPECT_EQ(pages, c.pages);
    // Every page holds what fits, or one block alone.
    for (const SetPage& page : pages) {
        double height = 0;
        for (const std::size_t task : page.tasks)
            height += c.heightsMm[page.group][task];
        EXPECT_TRUE(height <= 100 || page.tasks.size() == 1) << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, KeyLayout, ::testing::ValuesIn(kKeyCases), CaseName());

} // namespace
} // namespace plandor::figure
