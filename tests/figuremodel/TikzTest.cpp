#include "figuremodel/Tikz.h"

#include "solid/Box.h"
#include "support/NamedCase.h"

#include <memory>

#include <gtest/gtest.h>

namespace plandor::figure {
namespace {

struct LatexCase : NamedCase {
    const char* text;
    const char* latex;
};

const LatexCase kLatexCases[] = {
    {{"SlovakLetters"}, "Rezom je pravidelný šesťuholník.", "Rezom je pravidelný šesťuholník."},
    {{"Specials"},
     "\\{}$&#%_^~<>",
     R"(\textbackslash{}\{\}\$\&\#\%\_\^{}\textasciitilde{})"
     R"(\textless{}\textgreater{})"},
    {{"Root"}, "S = 12√3 ≈ 20,7846", R"(S = 12$\sqrt{3}$ $\approx$ 20,7846)"},
    {{"RootOverANumber"}, "3√14/2", R"(3$\sqrt{14}$/2)"},
    {{"LoneRootSign"}, "√x", R"($\surd$x)"},
    {{"Ratio"}, "|AK| : |KB| = 1 : 1", R"($|$AK$|$ : $|$KB$|$ = 1 : 1)"},
    {{"TypesetMinus"}, "Z[−2; 0; 2]", R"(Z[$-$2; 0; 2])"},
    {{"SameAsAVertex"}, "X ≡ A", R"(X $\equiv$ A)"},
    {{"ConstructionSigns"},
     "p ∥ XZ, Y ∈ p; P = XZ ∩ X'Z' v rovine β",
     R"(p $\parallel$ XZ, Y $\in$ p; P = XZ $\cap$ X'Z' v rovine $\beta$)"},
    {{"LinesByTwoPoints"},
     "P = ↔XZ ∩ ↔BC",
     R"(P = $\leftrightarrow$XZ $\cap$ $\leftrightarrow$BC)"},
};

class LatexTextCase : public ::testing::TestWithParam<LatexCase> {};

TEST_P(LatexTextCase, EscapesAndSetsSignsInMaths) {
    EXPECT_EQ(LatexText(GetParam().text), GetParam().latex);
}

INSTANTIATE_TEST_SUITE_P(Texts, LatexTextCase, ::testing::ValuesIn(kLatexCases), CaseName());

const std::array<section::Point, 3> kHexagon{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};

TEST(LatexWorksheet, HoldsTheTaskThePictureAndTheSolutionWhenAsked) {
    const answer::Answer answer = answer::Solve({kHexagon, section::SharedCube(4)});
    const Figure figure = BuildFigure(answer, true);
    const std::string task = LatexWorksheet(answer, figure, {.solution = false});
    const std::string solved = LatexWorksheet(answer, figure, {.solution = true});
    for (const std::string& document : {task, solved}) {
        EXPECT_TRUE(document.starts_with("%")) << document;
        EXPECT_NE(document.find("\\documentclass[a4paper,12pt]{article}"), std::string::npos);
        EXPECT_NE(document.find("Zostrojte rez kocky ABCDEFGH rovinou XYZ.\\par"),
                  std::string::npos);
        EXPECT_NE(document.find("\\begin{tikzpicture}"), std::string::npos);
        EXPECT_TRUE(document.ends_with("\\end{document}\n"));
    }
    EXPECT_EQ(task.find("Riešenie"), std::string::npos);
    EXPECT_EQ(task.find("Postup konštrukcie"), std::string::npos);
    EXPECT_NE(solved.find("{\\bfseries Postup konštrukcie:\\par}"), std::string::npos);
    EXPECT_NE(solved.find("14. YL;~Y, L ležia v rovine steny CDHG.\\par"), std::string::npos);
    EXPECT_NE(solved.find("Rez je pravidelný šesťuholník KXLYMZ. Strany"), std::string::npos);
    EXPECT_NE(solved.find("Obsah rezu: S = 12$\\sqrt{3}$ $\\approx$ 20,7846.\\par"),
              std::string::npos);
}

// The picture alone: no document around it, and its opening comment says what to load.
TEST(TikzPicture, IsAPictureForInputWithWhatItNeedsInAComment) {
    const std::string picture =
        TikzPicture(BuildFigure(answer::Solve({kHexagon, section::SharedCube(4)}), true));
    EXPECT_EQ(picture.find("\\documentclass"), std::string::npos);
    EXPECT_EQ(picture.find("\\begin{document}"), std::string::npos);
    const std::size_t begin = picture.find("\\begin{tikzpicture}");
    ASSERT_NE(begin, std::string::npos);
    EXPECT_NE(picture.rfind("%   \\usepackage{tikz}\n", begin), std::string::npos);
    EXPECT_TRUE(picture.ends_with("\\end{tikzpicture}%\n"));
}

// Every title names what is cut: the worksheet's heading and first comment, the picture's.
TEST(LatexWorksheet, NamesTheCuboidWhereTheCubesNamesTheCube) {
    const auto box = std::make_shared<const solid::Solid>(solid::Cuboid(6, 4, 3));
    const answer::Answer answer = answer::Solve({kHexagon, box});
    const Figure figure = BuildFigure(answer, true);
    const std::string document = LatexWorksheet(answer, figure, {.solution = false});
    EXPECT_TRUE(document.starts_with("% Rez kvádra: pracovný list")) << document;
    EXPECT_NE(document.find("{\\Large\\bfseries Rez kvádra\\par}"), std::string::npos);
    EXPECT_EQ(document.find("kocky"), std::string::npos) << document;
    EXPECT_TRUE(TikzPicture(figure).starts_with("% Rez kvádra: obrázok TikZ"));
}

} // namespace
} // namespace plandor::figure
