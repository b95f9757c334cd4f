#include "figuremodel/Figure.h"
#include "figuremodel/SolutionText.h"
#include "report/Report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace plandor::rez {
namespace {

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

std::vector<std::string> Captured(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
         match != std::sregex_iterator(); ++match)
        found.push_back((*match)[1]);
    return found;
}

// The regular hexagon: X, Y and Z are three of its vertices, so every answer and the figure
// call them so, and the other three K, L, M.
TEST(VertexNames, TextJsonWorksheetAndFigureNameTheHexagonsVerticesAlike) {
    const answer::Answer answer =
        answer::Solve({{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}}, section::SharedCube(4)});
    ASSERT_EQ(answer.vertices.size(), 6U);

    const std::vector<std::string> text =
        Captured(report::TextReport(answer), std::regex(R"(\n  ([A-Z])\[)"));
    EXPECT_THAT(text, UnorderedElementsAre("X", "Y", "Z", "K", "L", "M"));
    const std::vector<std::string> json =
        Captured(report::JsonReport(answer), std::regex(R"re("label": "([A-Z])"[^}]*"at")re"));
    EXPECT_THAT(json, ElementsAreArray(text));
    // The construction ends in the same polygon, named alike.
    std::string names;
    for (const std::string& name : text)
        names += name;
    EXPECT_NE(report::TextReport(answer).find("Rez je pravidelný šesťuholník " + names + ". "),
              std::string::npos);
    std::string worksheet;
    for (const std::string& line : figure::SolutionLines(answer))
        worksheet += line + "\n";
    EXPECT_THAT(Captured(worksheet, std::regex(R"(\n([A-Z])\[)")), ElementsAreArray(text));

    // The figure's label at each vertex is the name the text gives it.
    // The section's vertices are marked in the order the answer lists them.
    const figure::Figure figure = figure::BuildFigure(answer, true);
    std::vector<figure::FigurePoint> marked;
    for (const figure::FigureMark& mark : figure.marks) {
        if (mark.role == figure::MarkRole::SectionVertex)
            marked.push_back(mark.at);
    }
    ASSERT_EQ(marked.size(), answer.vertices.size());
    for (std::size_t i = 0; i < answer.vertices.size(); ++i) {
        const figure::FigurePoint at = marked[i];
        std::vector<std::string> there;
        for (const figure::FigureLabel& label : figure.labels) {
            if (label.anchor.x == at.x && label.anchor.y == at.y)
                there.push_back(label.text);
        }
        EXPECT_THAT(there, ElementsAreArray({text[i]})) << "vertex " << i;
    }
    // X is the defining point (2, -2, 0).
    const auto x = std::ranges::find(text, "X") - text.begin();
    const section::Point& position = answer.vertices[static_cast<std::size_t>(x)].position;
    EXPECT_TRUE(position.x == 2 && position.y == -2 && position.z == 0);
}

} // namespace
} // namespace plandor::rez
