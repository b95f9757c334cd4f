/*
 * Compares the text the page's functions return with what the command's own parser, solver and
 * writers give for the same task. Solved stands for the command's side: it takes words already
 * split and yields the answer from which the expected JSON, TikZ or SVG is built, while the page's
 * functions get the whole task as one line. Refusals are instead held to fixed error texts, in
 * full or by their opening. The tests share no fixture, so each builds its own answer.
 */
#include "web/WebCore.h"

#include <gtest/gtest.h>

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

// A parse error marks the test as failed but does not stop it, since a fatal assertion needs a
// function that returns void; Solve still runs on whatever problem was parsed.
answer::Answer Solved(const std::vector<std::string>& words) {
    const rez::ParsedArguments parsed = rez::ParseArguments(words);
    EXPECT_FALSE(parsed.error.has_value());
    return answer::Solve(parsed.arguments.problem);
}

TEST(WebCore, AnswersAsTheCommandsJsonForTheSameWords) {
    // The spaces at both ends and the runs between words must yield no empty words.
    EXPECT_EQ(AnswerJson("  K=AE L=BF:1:2   M=GH --cube 12 "),
              rez::JsonReport(Solved({"K=AE", "L=BF:1:2", "M=GH", "--cube", "12"})));
}

// The task line as the window reads it, in any of its forms, is the command's task: a point by
// its coordinates at the edge given, 4 without one.
TEST(WebCore, ReadsTheTaskLineAsTheCommandReadsItsPoints) {
    // No edge is given here, so the match with lines that say 4 also holds the command to its
    // default. Two of those lines name the edge both as kocka and as --cube; equal values agree,
    // while 6 against 4 is an error in the table below.
    const std::string command = rez::JsonReport(Solved({"K=[1;-2;1]", "L=BF:1:2", "M=GH"}));
    for (const char* words :
         {"K=[1; -2; 1] L=BF:1:2 M=GH --cube 4", "k=[1;−2;1], l=bf:1:2, m=gh --cube 4",
          "K=[1;-2;1];L=BF:1:2;M=GH;kocka=4 --cube 4", "K=[1;-2;1] L=BF:1:2 M=GH kocka=4"})
        EXPECT_EQ(AnswerJson(words), command) << words;
    EXPECT_EQ(AnswerJson("K=AE L=BF M=GH kocka=a"),
              rez::JsonReport(Solved({"K=AE", "L=BF", "M=GH", "--cube", "a"})));
    EXPECT_EQ(AnswerJson("K=[0;0;2] L=[4;2;0] M=[2;4;4] pociatok=A --cube 4"),
              rez::JsonReport(Solved({"K=[0;0;2]", "L=[4;2;0]", "M=[2;4;4]", "--origin", "A"})));
}

TEST(WebCore, DrawsTheWholeConstructionOrItsFirstSteps) {
    const answer::Answer answer = Solved({"K=AE", "L=BF:1:2", "M=GH"});
    // Step -1 asks for the whole construction, and the flag is then the one BuildFigure takes.
    // From step 0 up BuildStepFigure draws, which takes no such flag.
    EXPECT_EQ(FigureText("K=AE L=BF:1:2 M=GH", "tikz", true, -1),
              figure::TikzPicture(figure::BuildFigure(answer, true)));
    EXPECT_EQ(FigureText("K=AE L=BF:1:2 M=GH", "tikz", false, 2),
              figure::TikzPicture(figure::BuildStepFigure(answer, 2)));
    EXPECT_EQ(FigureText("K=AE L=BF:1:2 M=GH", "svg", true, 3),
              figure::SvgPicture(figure::BuildStepFigure(answer, 3)));
    // Step 0 is the task, framed as the steps that follow it.
    EXPECT_EQ(FigureText("K=AE L=BF:1:2 M=GH", "svg", true, 0),
              figure::SvgPicture(figure::BuildStepFigure(answer, 0)));
}

// The printed sheet says what the PDF worksheet says.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character after the last match began, so overlapping matches count
    // too: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The page's cuboid comes in its task line, as the command's --solid takes it.
TEST(WebCore, ReadsTheCuboidInTheTaskLineAsTheCommandsSolid) {
    EXPECT_EQ(AnswerJson("K=AE L=BF:1:2 M=GH teleso=kvader:6:4:3"),
              rez::JsonReport(Solved({"K=AE", "L=BF:1:2", "M=GH", "--solid", "cuboid:6:4:3"})));
    EXPECT_EQ(AnswerJson("K=AE L=BF M=GH teleso=kocka:6"),
              rez::JsonReport(Solved({"K=AE", "L=BF", "M=GH", "--cube", "6"})));
    // A cuboid and a cube's edge together are refused. Searching backwards from position 0 can
    // match only at the start, so 0 means the text opens as an error, whatever its message.
    EXPECT_EQ(AnswerJson("K=AE L=BF M=GH teleso=kvader:6:4:3 --cube 4").rfind("{\"error\": ", 0),
              0U);
}

// The page draws the scene the figures draw from: the cube's three faces towards the
// worksheet's viewer, its twelve edges, the hexagon's six sides, and the task's three points,
// wherever the task line puts its origin.
TEST(WebCore, GivesTheSceneOfEachStep) {
    const std::string scene = SceneText("K=AB L=CG M=EH --cube 4");
    EXPECT_EQ(Count(scene, "\"seen\": true"), 3U);
    EXPECT_EQ(Count(scene, "\"role\": \"edge\""), 12U);
    EXPECT_EQ(Count(scene, "\"role\": \"side\""), 6U);
    EXPECT_EQ(Count(scene, "\"role\": \"given\""), 3U);
    // K halves AB: on an edge of 4 that is [2;0;0] counted from A, but [0, -2, 2] in the scene,
    // which counts from the cube's centre. The next check gives all three points from A and must
    // get the same scene.
    EXPECT_NE(scene.find("{\"name\": \"K\", \"at\": [0, -2, 2], \"role\": \"given\""),
              std::string::npos);
    EXPECT_EQ(SceneText("K=[2;0;0] L=[4;4;2] M=[0;2;4] pociatok=A --cube 4"),
              SceneText("K=AB L=CG M=EH --cube 4"));
    EXPECT_EQ(SceneText("K=AE L=XY M=GH").rfind("{\"error\": ", 0), 0U);
}

TEST(WebCore, GivesTheWorksheetsTexts) {
    const answer::Answer answer = Solved({"K=AB", "L=AD", "M=CG:2:1", "--cube", "a"});
    // Builds the expected JSON array. The text is longer than its opening bracket once an item is
    // in, so the comma goes only between items, and an empty list gives [].
    const auto lines = [](const std::vector<std::string>& texts) {
        std::string json = "[";
        for (const std::string& text : texts)
            json += (json.size() > 1 ? ", " : "") + rez::JsonString(text);
        return json + "]";
    };
    EXPECT_EQ(SheetJson("K=AB L=AD M=CG:2:1 --cube a"),
              "{\"task\": " + lines(figure::TaskLines(answer.problem)) +
                  ", \"solution\": " + lines(figure::SolutionLines(answer)) +
                  ", \"construction\": " + lines(answer::ConstructionLines(answer)) + "}");
    // A task that cannot be read gives the plain error object, not a sheet with empty lists.
    EXPECT_EQ(SheetJson("K=AE"), AnswerJson("K=AE"));
}

// Over a million characters are refused unread, and the next task is answered as ever.
TEST(WebCore, RefusesOverlongWordsAndAnswersTheNextTask) {
    const std::string flood = std::string(1'300'000, '1');
    EXPECT_EQ(AnswerJson(flood), R"({"error": "Úloha je pridlhá na výpočet v stránke; dlhé )"
                                 R"(úlohy počíta príkaz plandor-rez."})");
    // The refusal's wording is fixed just above, so comparing with AnswerJson holds the figure and
    // the sheet to the same text.
    EXPECT_EQ(FigureText(flood, "svg", true, -1), AnswerJson(flood));
    EXPECT_EQ(SheetJson(flood), AnswerJson(flood));
    EXPECT_EQ(AnswerJson("K=AE L=BF:1:2 M=GH"),
              rez::JsonReport(Solved({"K=AE", "L=BF:1:2", "M=GH"})));
}

struct ErrorCase {
    const char* name;
    const char* words;
    const char* format; // a figure's, or none for the answer
    // Read only when a format is set; in the answer's rows the -1 has no effect.
    int step;
    // Compared whole, so key order and spacing count. A span is a start, from 0, and a length: in
    // "K=AE L=bx M=GH" the part "bx" starts at 7 and is 2 long.
    const char* json;
};

// Since -1 means the whole construction, -2 is the first step refused below the task.
const ErrorCase kErrors[] = {
    {"BadWordsGetTheCommandsMessage", "K=AE", nullptr, -1,
     R"({"error": "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadaný je 1 bod."})"},
    {"FilesAreNotWritten", "K=AE L=BF M=GH --svg x.svg", nullptr, -1,
     R"({"error": "Stránka nezapisuje súbory; obrázok si stiahnite tlačidlom."})"},
    {"SetsAreTheCommands", "--set 4 --json", nullptr, -1,
     R"({"error": "Sadu úloh pre triedu vytvára len príkaz plandor-rez."})"},
    {"HelpIsTheCommands", "--help", nullptr, -1,
     R"({"error": "Pomoc a verziu vypisuje len príkaz plandor-rez."})"},
    {"OptionInTheTaskLine", "K=AE --json L=BF M=GH --cube 4", nullptr, -1,
     R"({"error": "„--json“ nie je časť úlohy: úloha má len body a hranu kocky, napríklad K=AE )"
     R"(L=BF:1:2 M=GH kocka=6.", "span": [5, 6]})"},
    // The span counts the page's string units: the typeset minus is one.
    {"WrongPartMarked", "K=[1;−2;x] L=BF M=GH --cube 4", nullptr, -1,
     R"({"error": "„x“ nie je číslo.", "span": [8, 1]})"},
    {"WrongPlaceMarked", "K=AE L=bx M=GH", nullptr, -1,
     R"({"error": "„bx“ nie je vrchol, hrana ani stena kocky: vrcholy kocky sú A až H.", )"
     R"("span": [7, 2]})"},
    {"EdgeInTheLineAndTheField", "K=AE L=BF M=GH kocka=6 --cube 4", nullptr, -1,
     R"({"error": "Hrana kocky je zadaná dvakrát: v úlohe 6 a v poli hrany 4."})"},
    {"NoFigureWithoutAPlane", "K=A L=A M=G", "tikz", -1,
     R"({"error": "Obrázky sa nevytvorili, lebo rovina nie je určená."})"},
    {"NoStepBeyondTheLast", "K=AE L=BF:1:2 M=GH", "tikz", 99,
     R"({"error": "Konštrukcia nemá krok 99."})"},
    {"NoStepBeforeTheTask", "K=AE L=BF:1:2 M=GH", "tikz", -2,
     R"({"error": "Konštrukcia nemá krok -2."})"},
    {"UnknownFormat", "K=AE L=BF:1:2 M=GH", "gif", -1,
     R"({"error": "Obrázok vo formáte „gif“ jadro nekreslí."})"},
};

class WebCoreError : public testing::TestWithParam<ErrorCase> {};

TEST_P(WebCoreError, SaysWhyInTheErrorForm) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(c.format == nullptr ? AnswerJson(c.words)
                                  : FigureText(c.words, c.format, true, c.step),
              c.json);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebCoreError, testing::ValuesIn(kErrors),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                             // The name becomes part of the test's name, so each row needs its
                             // own, made of letters and digits.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace plandor::web
