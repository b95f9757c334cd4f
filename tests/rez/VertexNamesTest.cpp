#include "figure/SolutionText.h"
#include "rez/Report.h"
#include "section/Figure.h"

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
    Arguments arguments;
    arguments.points = {{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};
    const section::Section section = section::ComputeSection(arguments.points, 4);
    ASSERT_EQ(section.vertices.size(), 6U);

    const std::vector<std::string> text =
        Captured(TextReport(arguments, section), std::regex(R"(\n  ([A-Z])\[)"));
    EXPECT_THAT(text, UnorderedElementsAre("X", "Y", "Z", "K", "L", "M"));
    const std::vector<std::string> json =
        Captured(JsonReport(arguments, section), std::regex(R"re("label": "([A-Z])")re"));
    EXPECT_THAT(json, ElementsAreArray(text));
    std::string worksheet;
    for (const std::string& line : figure::SolutionLines(section, arguments.points))
        worksheet += line + "\n";
    EXPECT_THAT(Captured(worksheet, std::regex(R"(\n([A-Z])\[)")), ElementsAreArray(text));

    // The figure's label at each vertex is the name the text gives it.
    const section::Figure figure = section::BuildFigure(section, arguments.points, 4, true);
    for (std::size_t i = 0; i < section.vertices.size(); ++i) {
        const section::FigurePoint at = section::Project(section.vertices[i].position);
        std::vector<std::string> there;
        for (const section::FigureLabel& label : figure.labels) {
            if (label.anchor.x == at.x && label.anchor.y == at.y)
                there.push_back(label.text);
        }
        EXPECT_THAT(there, ElementsAreArray({text[i]})) << "vertex " << i;
    }
    // X is the defining point (2, -2, 0).
    const auto x = std::ranges::find(text, "X") - text.begin();
    const section::Point& position = section.vertices[static_cast<std::size_t>(x)].position;
    EXPECT_TRUE(position.x == 2 && position.y == -2 && position.z == 0);
}

} // namespace
} // namespace plandor::rez
