/*
 * Checks how ParseArguments turns the words of a command line into coordinates, points on a cube,
 * a solid, output files or a request for a task set, and with which Slovak sentence it refuses a
 * bad one. A successful parse leaves error empty, so the tests assert that before they read the
 * arguments. Nine and NinePlus supply nine valid coordinates, so that an option can be tried
 * without the points being what fails. Solids and refusals are tables of named cases, each table
 * run by one test body.
 */
#include "rez/Arguments.h"

#include <gtest/gtest.h>

namespace plandor::rez {
namespace {

// The words fill the points in the order x, y, z, so the third point is [7; 8; 9].
// ALetterNamesTheEdge relies on points[2].z being 9.
std::vector<std::string> Nine() {
    return {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

// Options go after the numbers, so an option given without its value, such as {"--cube"}, ends the
// command line and there is no next word to take for it.
std::vector<std::string> NinePlus(std::vector<std::string> options) {
    std::vector<std::string> all = Nine();
    all.insert(all.end(), options.begin(), options.end());
    return all;
}

// A hexadecimal number is marked by $, x or 0x, after the sign if there is one: -$10 is -16 and
// x1F is 1 · 16 + 15 = 31. A leading space or plus sign is accepted.
TEST(Arguments, NumbersFollowTheWindowsFields) {
    const ParsedArguments parsed = ParseArguments({"-2", "-$10", "x1F", "0x7FFFFFFF", "-2147483648",
                                                   "$FFFFFFFF", " 3", "+4", "0", "--cube", "-$8"});
    ASSERT_EQ(parsed.error, std::nullopt);
    const auto& p = parsed.arguments.problem.points;
    EXPECT_EQ(p[0].x, -2);
    EXPECT_EQ(p[0].y, -16); // a negative number, never an option
    EXPECT_EQ(p[0].z, 31);
    EXPECT_EQ(p[1].x, INT32_MAX);
    EXPECT_EQ(p[1].y, INT32_MIN);
    // Hexadecimal may use all 32 bits: $FFFFFFFF is 4294967295, and 4294967295 - 4294967296 = -1.
    // A decimal has to stop at 2147483647, and $100000000 is refused too, as the cases TooLarge
    // and HexTooLong show.
    EXPECT_EQ(p[1].z, -1); // a 32-bit pattern taken as signed
    EXPECT_EQ(p[2].x, 3);
    EXPECT_EQ(p[2].y, 4);
    // The word after --cube is its value even though it begins with a hyphen. A negative edge is
    // accepted together with nine numbers; points given by places need a positive one.
    EXPECT_EQ(section::SignedEdge(parsed.arguments.problem), -8);
}

// The resolution is 300 although no PNG is asked for. Only a --dpi that is actually given needs a
// --png beside it, as DpiWithoutPng shows.
TEST(Arguments, DefaultsAreTheWindowsStart) {
    const ParsedArguments parsed = ParseArguments(Nine());
    ASSERT_EQ(parsed.error, std::nullopt);
    EXPECT_EQ(section::SignedEdge(parsed.arguments.problem), 4);
    EXPECT_FALSE(parsed.arguments.json);
    EXPECT_TRUE(parsed.arguments.figures.empty());
    EXPECT_EQ(parsed.arguments.figure.dpi, 300);
}

TEST(Arguments, OptionsTakeTheirValueAfterASpaceOrAnEqualsSign) {
    // With the equals sign a file name may begin with a hyphen, as -x.svg does. After a space, a
    // word such as --json is still read as an option and the file name counts as missing
    // (FileNameMissing).
    const ParsedArguments parsed = ParseArguments(NinePlus(
        {"--json", "--cube=6", "--png", "a b.png", "--dpi=150", "--svg=-x.svg", "--solution",
         "--tikz", "c.tex", "--pdf", "d.pdf", "--tex=e.tex", "--steps", "f.pdf"}));
    ASSERT_EQ(parsed.error, std::nullopt);
    const RezArguments& a = parsed.arguments;
    EXPECT_TRUE(a.json);
    EXPECT_TRUE(a.figure.solution);
    EXPECT_EQ(section::SignedEdge(a.problem), 6);
    EXPECT_EQ(a.figure.dpi, 150);
    // One entry for each of the six file options, in the order they were given; --json, --dpi and
    // --solution add none. The assertion has to end the test on a wrong count, because the lines
    // below index up to 5.
    ASSERT_EQ(a.figures.size(), 6u);
    // A file name keeps its space, whereas a word holding a task is split at its spaces, as in
    // "K=AE L=BF M=GH kocka=a" further down.
    EXPECT_EQ(a.figures[0].path, "a b.png");
    EXPECT_EQ(a.figures[1].path, "-x.svg");
    EXPECT_EQ(a.figures[2].format, figure::FigureFormat::Tikz);
    EXPECT_EQ(a.figures[3].format, figure::FigureFormat::Pdf);
    EXPECT_EQ(a.figures[4].format, figure::FigureFormat::Tex);
    EXPECT_EQ(a.figures[4].path, "e.tex");
    EXPECT_EQ(a.figures[5].format, figure::FigureFormat::Steps);
}

// The cube's size may come after the points: their places are put on the cube it gives.
TEST(Arguments, PlacesOnTheCubeAreTakenAtItsSize) {
    // An option may stand between the points: --json comes after K here, and L1 and M are still
    // taken as the second and third point.
    const ParsedArguments parsed =
        ParseArguments({"K=AE", "--json", "L1=BF:1:2", "M=[1;-2;1/2]", "--cube", "6"});
    ASSERT_EQ(parsed.error, std::nullopt);
    const section::Problem& problem = parsed.arguments.problem;
    EXPECT_EQ(problem.names, (std::array<std::string, 3>{"K", "L1", "M"}));
    // places keeps the words as they were typed, whatever the edge is; the positions they stand
    // for on this cube are in points.
    EXPECT_EQ(problem.places, (std::array<std::string, 3>{"AE", "BF:1:2", "[1;-2;1/2]"}));
    // On the cube of edge 6: K halfway from A[-3; -3; 3] to E[-3; 3; 3], L a third of the way
    // from B[3; -3; 3] to F[3; 3; 3], M where its coordinates say.
    const auto& p = problem.points;
    EXPECT_TRUE(p[0].x == -3 && p[0].y == 0 && p[0].z == 3);
    // BF:1:2 cuts the edge into 1 + 2 = 3 parts, so y = -3 + 6/3 = -1. On the default edge of 4 it
    // would be -2 + 4/3 = -2/3, so placing the points before --cube has been read would show here.
    EXPECT_TRUE(p[1].x == 3 && p[1].y == -1 && p[1].z == 3);
    // Coordinates in brackets are not scaled by the edge: M is the same point on a cube of any
    // size.
    EXPECT_TRUE(p[2].x == 1 && p[2].y == -2 && p[2].z == section::Rational(1, 2));
}

// A set takes its cube like a task, whichever comes first; the seed is left to be chosen.
TEST(Arguments, ASetTakesItsCountLevelGroupsAndCube) {
    // --cube and --level come before --set, so whether they are allowed can be decided only once
    // all the words have been read.
    const ParsedArguments parsed =
        ParseArguments({"--cube=a", "--level", "2", "--set", "30", "--groups=3", "--json"});
    ASSERT_EQ(parsed.error, std::nullopt);
    const RezArguments& a = parsed.arguments;
    EXPECT_TRUE(a.makeSet);
    EXPECT_EQ(a.set.tasks, 30);
    EXPECT_EQ(a.set.level, taskset::Level::Auxiliary);
    EXPECT_EQ(a.set.groups, 3);
    EXPECT_EQ(a.set.edgeName, "a");
    EXPECT_EQ(a.set.solid->kind, solid::SolidKind::Cube);
    // An edge given by a letter is stored as size 1 and the letter apart in edgeName. The two
    // belong together: the size alone would look like a cube of edge 1.
    EXPECT_EQ(a.set.solid->size[0], 1);
    EXPECT_EQ(a.seed, std::nullopt);
    // Zero is a seed like any other and differs from no seed at all: an empty optional would not
    // compare equal to 0U.
    EXPECT_EQ(ParseArguments({"--set", "1", "--seed", "0", "--json"}).arguments.seed, 0U);
    // A cuboid's set: its tasks cut the cuboid.
    const ParsedArguments cuboid =
        ParseArguments({"--set", "4", "--solid", "cuboid:6:4:3", "--json"});
    ASSERT_EQ(cuboid.error, std::nullopt);
    const solid::Solid& box = *cuboid.arguments.set.solid;
    EXPECT_EQ(box.kind, solid::SolidKind::Cuboid);
    EXPECT_EQ(box.size, (std::array<section::Rational, 3>{6, 4, 3}));
}

// The key in a file of its own: a LaTeX document by its name's ending, a PDF otherwise; a key
// alone is an output too.
TEST(Arguments, ASetsKeyGoesToItsOwnFile) {
    // --duplex needs a document of the set, and the key counts as one. With --json as the only
    // output the same option is refused (DuplexWithoutADocument).
    const ParsedArguments pdf = ParseArguments({"--set", "4", "--key", "kluc.pdf", "--duplex"});
    ASSERT_EQ(pdf.error, std::nullopt);
    // An assertion and not an expectation, because the next lines dereference the key.
    ASSERT_TRUE(pdf.arguments.key.has_value());
    EXPECT_EQ(pdf.arguments.key->format, figure::FigureFormat::Pdf);
    EXPECT_EQ(pdf.arguments.key->path, "kluc.pdf");
    EXPECT_TRUE(pdf.arguments.duplex);
    const ParsedArguments tex = ParseArguments({"--set", "4", "--tikz", "sada.tex", "--key=k.tex"});
    ASSERT_EQ(tex.error, std::nullopt);
    // The ending .tex gives the key the format of --tikz, not that of --tex, which is a figure's
    // option and is not among a set's outputs.
    EXPECT_EQ(tex.arguments.key->format, figure::FigureFormat::Tikz);
    EXPECT_FALSE(tex.arguments.duplex);
}

// With a letter for the edge, lengths and coordinates are its multiples: the cube of size 1.
TEST(Arguments, ALetterNamesTheEdge) {
    // AE:1:3 cuts the edge of length 1 into 1 + 3 = 4 parts, so y = -1/2 + 1/4 = -1/4. M=G places
    // a point on a vertex, which is allowed; a vertex's letter is refused only as the name of a
    // point (VertexLetterAsAName).
    const ParsedArguments places = ParseArguments({"K=AE:1:3", "L=BF", "M=G", "--cube", "a"});
    ASSERT_EQ(places.error, std::nullopt);
    const section::Problem& problem = places.arguments.problem;
    EXPECT_EQ(problem.edgeName, "a");
    EXPECT_EQ(section::SignedEdge(problem), 1);
    // A quarter of the way from A[-1/2; -1/2; 1/2] to E[-1/2; 1/2; 1/2].
    EXPECT_TRUE(problem.points[0].x == section::Rational(-1, 2) &&
                problem.points[0].y == section::Rational(-1, 4));
    // Typed numbers are not rescaled by the letter: 9 is stored as 9, and edgeName tells that it
    // counts in edges.
    const ParsedArguments numbers = ParseArguments(NinePlus({"--cube=z"}));
    ASSERT_EQ(numbers.error, std::nullopt);
    EXPECT_EQ(numbers.arguments.problem.edgeName, "z");
    EXPECT_EQ(numbers.arguments.problem.points[2].z, 9); // 9z
}

// The edge as places take numbers: a fraction or a decimal of a whole number, also given by
// the task's own words as the page's address and the window's task line give it.
TEST(Arguments, CubeTakesAFractionOrADecimalAndTheTasksEdge) {
    // All five forms give the edge 6: 12/2 is reduced, and a decimal may have a comma or a point.
    // In the last form the edge comes before the points, which are in small letters and separated
    // by commas within one word.
    const std::vector<std::vector<std::string>> forms{NinePlus({"--cube", "12/2"}),
                                                      NinePlus({"--cube=6,0"}),
                                                      NinePlus({"--cube", "6.0"}),
                                                      {"K=AE", "L=BF", "M=GH", "kocka=6"},
                                                      {"kocka=6", "k=ae, l=bf, m=gh"}};
    for (const std::vector<std::string>& form : forms) {
        const ParsedArguments parsed = ParseArguments(form);
        // The streamed text is evaluated only when the comparison fails, which is exactly when
        // error holds a value, so dereferencing it there is valid. form.back() tells which form
        // failed.
        ASSERT_EQ(parsed.error, std::nullopt) << form.back() << ": " << *parsed.error;
        EXPECT_EQ(section::SignedEdge(parsed.arguments.problem), 6) << form.back();
    }
    // The whole task in a single word, as a shell passes it when it is quoted.
    const ParsedArguments letter = ParseArguments({"K=AE L=BF M=GH kocka=a"});
    ASSERT_EQ(letter.error, std::nullopt);
    EXPECT_EQ(letter.arguments.problem.edgeName, "a");
    EXPECT_EQ(section::SignedEdge(letter.arguments.problem), 1);
}

// The solid as `--cube`, `--solid` and a task's "teleso=" name it: its kind, |AB|, |AD|, |AE|
// and the letter lengths are multiples of.
struct SolidCase {
    // Becomes the end of the test's name through the lambda after the table, so it must be unique
    // within the table and made of letters and digits.
    const char* name;
    std::vector<std::string> arguments;
    solid::SolidKind kind;
    // A cube has its edge here three times, so one comparison covers both kinds of solid.
    std::array<section::Rational, 3> size;
    // Empty when the sizes are plain numbers. With a letter the sizes are multiples of it:
    // cuboid:a:a:a has the sizes 1, 1, 1 and the letter a.
    const char* letter;
};

class SolidArguments : public testing::TestWithParam<SolidCase> {};

TEST_P(SolidArguments, GiveTheProblemItsSolid) {
    const SolidCase& c = GetParam();
    const ParsedArguments parsed = ParseArguments(c.arguments);
    ASSERT_EQ(parsed.error, std::nullopt) << *parsed.error;
    const section::Problem& problem = parsed.arguments.problem;
    EXPECT_EQ(problem.solid->kind, c.kind);
    // Fractions are compared exactly, without a tolerance: 2,5 has to become 5/2 and not a value
    // near it.
    EXPECT_EQ(problem.solid->size, c.size);
    EXPECT_EQ(problem.edgeName, c.letter);
}

using solid::SolidKind;
// Expected sizes are built from this fraction: 5 * kHalf is 5/2, and 3 * kHalf is 3/2, the value
// of 1,5.
const section::Rational kHalf(1, 2);

// The kind follows from the word that names the solid and not from its sizes: CuboidOfOneLetter
// has three equal edges and stays a cuboid. Colons separate the edges, so cuboid:5/2:1,5:3 can
// hold a decimal comma without being read as four edges. The cases cover both vocabularies, cube
// and cuboid after --solid, kocka and kvader after teleso=.
INSTANTIATE_TEST_SUITE_P(
    Solids, SolidArguments,
    testing::Values(
        SolidCase{"CubeOfAFraction",
                  NinePlus({"--cube", "5/2"}),
                  SolidKind::Cube,
                  {5 * kHalf, 5 * kHalf, 5 * kHalf},
                  ""},
        SolidCase{"CubeOfADecimalComma",
                  NinePlus({"--cube=2,5"}),
                  SolidKind::Cube,
                  {5 * kHalf, 5 * kHalf, 5 * kHalf},
                  ""},
        SolidCase{
            "SolidCubeAsTheCube", NinePlus({"--solid", "cube:6"}), SolidKind::Cube, {6, 6, 6}, ""},
        SolidCase{"Cuboid", NinePlus({"--solid=cuboid:6:4:3"}), SolidKind::Cuboid, {6, 4, 3}, ""},
        SolidCase{"CuboidOfFractions",
                  NinePlus({"--solid", "cuboid:5/2:1,5:3"}),
                  SolidKind::Cuboid,
                  {5 * kHalf, 3 * kHalf, 3},
                  ""},
        SolidCase{"CuboidOfOneLetter",
                  {"K=AE", "L=BF", "M=CG", "--solid", "cuboid:a:a:a"},
                  SolidKind::Cuboid,
                  {1, 1, 1},
                  "a"},
        SolidCase{"TasksCuboid",
                  {"K=AE L=BF M=CG teleso=kvader:6:4:3"},
                  SolidKind::Cuboid,
                  {6, 4, 3},
                  ""},
        SolidCase{"TasksCube",
                  {"K=AE", "L=BF", "M=CG", "teleso=kocka:8"},
                  SolidKind::Cube,
                  {8, 8, 8},
                  ""}),
    [](const testing::TestParamInfo<SolidCase>& info) { return std::string(info.param.name); });

// The help's lines a teacher reads to make a set again and to send a figure to a pipe.
TEST(Arguments, HelpSaysWhatTheSeedAndADashAre) {
    // The text searched for begins with a line break, so it has to stand at the start of a line.
    // The spaces between the option and its description are part of it: realigning the help's
    // columns means changing this text too.
    EXPECT_NE(Usage().find("\n  --seed S        číslo sady; s tým istým číslom vznikne znova tá "
                           "istá sada\n"),
              std::string::npos)
        << Usage();
    // Line breaks on both sides make this a whole line of the help and not a part of a longer one.
    EXPECT_NE(Usage().find("\nSÚBOR - je štandardný výstup.\n"), std::string::npos) << Usage();
}

// The words before the option are no obstacle: --foo is an unknown option, yet --version after it
// is still answered. Only request is compared here, not what error holds.
TEST(Arguments, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(ParseArguments({"x", "--help"}).request, Request::Help);
    EXPECT_EQ(ParseArguments({"-h"}).request, Request::Help);
    EXPECT_EQ(ParseArguments({"--foo", "--version"}).request, Request::Version);
}

// A command line and the one sentence it must get. Where a command breaks several rules, the
// sentence also fixes which rule speaks first: NumberThenPlace has only three numbers, but it is
// told about mixing numbers with places and not about the count.
struct BadCase {
    const char* name;
    // The words without the program's name. Positions in a sentence count them from 1:
    // EmptyArgument has "" at index 2 and is told about the 3rd place.
    std::vector<std::string> arguments;
    // The full sentence with its Slovak quotation marks, compared byte for byte. The noun changes
    // with the count, číslo for 1, čísla for 2 to 4, čísel from 5, which is why the cases sit at
    // 1, 2, 4 and 5; no number at all has a wording of its own.
    const char* error;
};

class BadArguments : public testing::TestWithParam<BadCase> {};

// The ranges are probed one step outside their limits: 9 and 1201 dpi for 10 to 1200, 0 and 201
// tasks for 1 to 200, level 4 for 1 to 3, 7 groups for 1 to 6. Whoever moves a limit has to change
// both the argument and the range quoted in the sentence.
TEST_P(BadArguments, AreRefusedWithASlovakSentence) {
    // value_or gives an empty string when the command is accepted, so such a case fails as a
    // readable mismatch and no empty optional is dereferenced.
    EXPECT_EQ(ParseArguments(GetParam().arguments).error.value_or(""), GetParam().error);
}

// Giving a thing twice has two wordings. The same option repeated is named as an option (Twice),
// while an edge given both by --cube and by the task's kocka= is named as the edge
// (EdgeByOptionAndByTheTask). Output files are compared by the file they lead to and not by
// spelling: ./obr/../obr/a.tex is obr/a.tex, and -, /dev/stdout and /dev/fd/1 are all the standard
// output. The sentence quotes the path as the later option wrote it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadArguments,
    testing::Values(
        // The verb and the noun agree with the count.
        BadCase{"None",
                {},
                "Treba zadať 9 súradníc (X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3), nie je zadané žiadne číslo."},
        BadCase{"One",
                {"1"},
                "Treba zadať 9 súradníc (X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3), zadané je 1 číslo."},
        BadCase{"Two",
                {"1", "2"},
                "Treba zadať 9 súradníc (X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3), zadané sú 2 čísla."},
        BadCase{"Four",
                {"1", "2", "3", "4"},
                "Treba zadať 9 súradníc (X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3), zadané sú 4 čísla."},
        BadCase{"Five",
                {"1", "2", "3", "4", "5"},
                "Treba zadať 9 súradníc (X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3), zadaných je 5 čísel."},
        BadCase{"Ten", NinePlus({"10"}),
                "Treba zadať 9 súradníc (X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3), zadaných je 10 čísel."},
        BadCase{"Word", {"1", "dva"}, "„dva“ nie je celé číslo."},
        BadCase{"Decimal", {"1,5"}, "„1,5“ nie je celé číslo."},
        BadCase{"TooLarge",
                {"2147483648"},
                "Číslo „2147483648“ je mimo rozsahu od -2147483648 do 2147483647."},
        BadCase{"HexTooLong",
                {"$100000000"},
                "Číslo „$100000000“ je mimo rozsahu od -2147483648 do 2147483647."},
        BadCase{"Unknown", NinePlus({"--kocka", "3"}), "Neznáma voľba „--kocka“."},
        BadCase{"Twice", NinePlus({"--cube", "3", "--cube=5"}),
                "Voľba „--cube“ je zadaná dvakrát."},
        BadCase{"CubeWithoutNumber", NinePlus({"--cube"}),
                "Za voľbou „--cube“ chýba číslo alebo písmeno."},
        BadCase{"CubeNotANumber", NinePlus({"--cube", "štyri"}),
                "„štyri“ nie je číslo ani písmeno a až z."},
        BadCase{"CubeCapitalLetter", NinePlus({"--cube", "A"}),
                "„A“ nie je číslo ani písmeno a až z."},
        BadCase{"CubeTwoLetters", NinePlus({"--cube=ab"}), "„ab“ nie je číslo ani písmeno a až z."},
        BadCase{"CuboidOfTwoLetters", NinePlus({"--solid", "cuboid:a:b:a"}),
                "Hrany kvádra „cuboid:a:b:a“ sú buď čísla, alebo to isté písmeno: rôzne písmená "
                "sa nedajú porovnať."},
        BadCase{"CuboidOfTwoEdges", NinePlus({"--solid", "cuboid:6:4"}),
                "Kváder má tri hrany |AB|, |AD|, |AE|, napríklad kvader:6:4:3: „cuboid:6:4“."},
        BadCase{"CuboidFlat", NinePlus({"--solid", "cuboid:6:0:3"}),
                "Hrany kvádra „cuboid:6:0:3“ musia byť kladné."},
        BadCase{"SolidUnknown", NinePlus({"--solid", "sphere:2"}),
                "Teleso „sphere:2“ nepoznám: je kocka:S alebo kvader:A:B:C, napríklad "
                "kvader:6:4:3."},
        BadCase{"SolidAndCube", NinePlus({"--solid", "cube:6", "--cube", "6"}),
                "Hrana kocky je zadaná dvakrát."},
        BadCase{"TwoSolids",
                {"K=AE", "L=BF", "M=CG", "teleso=kvader:6:4:3", "--solid", "cube:2"},
                "Teleso je zadané dvakrát."},
        BadCase{"SetOnACubeOfAFractionalEdge",
                {"--set", "5", "--json", "--cube", "5/2"},
                "Sada zatiaľ vytvára úlohy iba na kocke s celou hranou alebo na kvádri, zadali ste "
                "5/2."},
        BadCase{"CubeBeyondTheRange", NinePlus({"--cube", "4294967296/2"}),
                "Číslo „4294967296/2“ je mimo rozsahu od -2147483648 do 2147483647."},
        BadCase{"EdgeByOptionAndByTheTask",
                {"K=AE", "L=BF", "M=GH", "kocka=6", "--cube", "6"},
                "Hrana kocky je zadaná dvakrát."},
        BadCase{"EdgeByTheTaskAfterTheOption",
                {"--cube=6", "K=AE L=BF M=GH kocka=6"},
                "Hrana kocky je zadaná dvakrát."},
        BadCase{"OptionInsideATask",
                {"K=AE --json", "L=BF", "M=GH"},
                "„--json“ nie je časť úlohy: úloha má len body a hranu kocky, napríklad K=AE "
                "L=BF:1:2 M=GH kocka=6."},
        BadCase{"FileNameMissing", NinePlus({"--svg", "--json"}),
                "Za voľbou „--svg“ chýba názov súboru."},
        BadCase{"FileNameEmpty", NinePlus({"--pdf="}), "Za voľbou „--pdf“ chýba názov súboru."},
        BadCase{"FlagWithValue", NinePlus({"--json=yes"}), "Voľba „--json“ nemá hodnotu."},
        BadCase{"DpiTooSmall", NinePlus({"--png", "a.png", "--dpi", "9"}),
                "Rozlíšenie 9 dpi je mimo rozsahu od 10 do 1200 dpi."},
        BadCase{"DpiTooLarge", NinePlus({"--png", "a.png", "--dpi", "1201"}),
                "Rozlíšenie 1201 dpi je mimo rozsahu od 10 do 1200 dpi."},
        BadCase{"DpiWithoutPng", NinePlus({"--svg", "a.svg", "--dpi", "300"}),
                "Voľba --dpi platí iba spolu s --png."},
        BadCase{"SolutionWithoutFigure", NinePlus({"--solution"}),
                "Voľba --solution platí iba spolu s obrázkom (--svg, --pdf, --png, --tikz, --tex "
                "alebo --steps)."},
        BadCase{"OnePathTwice", NinePlus({"--svg", "a.x", "--png", "a.x"}),
                "Voľby „--svg“ a „--png“ zapisujú do toho istého súboru „a.x“."},
        BadCase{"OnePathSpelledTwoWays",
                NinePlus({"--tikz", "obr/a.tex", "--tex=./obr/../obr/a.tex"}),
                "Voľby „--tikz“ a „--tex“ zapisujú do toho istého súboru „./obr/../obr/a.tex“."},
        BadCase{"NumberThenPlace",
                {"1", "2", "3", "K=AE", "L=BF", "M=GH"},
                "Body sa zadávajú buď 9 číslami, alebo na kocke (napríklad K=AE L=BF:1:2 M=GH), "
                "nie oboma spôsobmi: „1“ je číslo a „K=AE“ bod na kocke."},
        BadCase{"PlacesThenNumbers",
                {"K=AE:1:2", "L=BF", "M=GH", "-1"},
                "Body sa zadávajú buď 9 číslami, alebo na kocke (napríklad K=AE L=BF:1:2 M=GH), "
                "nie oboma spôsobmi: „-1“ je číslo a „K=AE:1:2“ bod na kocke."},
        BadCase{"TwoPlaces",
                {"K=AE", "L=BF"},
                "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadané sú 2 body."},
        BadCase{"FourPlaces",
                {"K=AE", "L=BF", "M=GH", "N=CD"},
                "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadané sú 4 body."},
        BadCase{"OneNameTwice",
                {"K=AE", "L=BF", "K=GH"},
                "Dva body sa volajú „K“, každý bod potrebuje iný názov."},
        BadCase{"VertexLetterAsAName",
                {"K=AE", "F=BF", "M=GH"},
                "„F“ je vrchol kocky, bod sa tak nemôže volať."},
        BadCase{"NoPlace",
                {"K=AE", "L=ABC", "M=GH"},
                "„ABC“ nie je hrana ani stena kocky: hrana má dve písmená, stena štyri."},
        BadCase{"OriginAtAnotherVertex",
                {"K=AE", "L=BF", "M=GH", "--origin", "B"},
                "Počiatok sústavy súradníc „B“ nepoznám: je vo vrchole A (A) alebo v strede "
                "kocky (stred)."},
        BadCase{"OriginWithoutAValue",
                {"K=AE", "L=BF", "M=GH", "--origin"},
                "Za voľbou „--origin“ chýba A alebo stred."},
        BadCase{"OriginTwice",
                {"K=AE", "L=BF", "M=GH", "pociatok=A", "--origin", "A"},
                "Počiatok sústavy je zadaný dvakrát."},
        BadCase{"OriginOptionTwice",
                {"K=AE", "L=BF", "M=GH", "--origin", "A", "--origin=stred"},
                "Voľba „--origin“ je zadaná dvakrát."},
        BadCase{"SetOfNone",
                {"--set", "0", "--json"},
                "Počet úloh v sade musí byť od 1 do 200, zadali ste 0."},
        BadCase{"SetTooLarge",
                {"--set=201", "--json"},
                "Počet úloh v sade musí byť od 1 do 200, zadali ste 201."},
        BadCase{"LevelFour",
                {"--set", "5", "--level", "4", "--json"},
                "Úroveň musí byť od 1 do 3, zadali ste 4."},
        BadCase{"SevenGroups",
                {"--set", "5", "--groups", "7", "--json"},
                "Počet skupín musí byť od 1 do 6, zadali ste 7."},
        BadCase{"NegativeSeed",
                {"--set", "5", "--seed", "-1", "--json"},
                "Číslo sady musí byť od 0 do 2147483647, zadali ste -1."},
        // Beyond any number, still told the seed's own range.
        BadCase{"SeedBeyondEveryNumber",
                {"--set", "5", "--seed", "4294967296", "--json"},
                "Číslo sady musí byť od 0 do 2147483647, zadali ste 4294967296."},
        BadCase{"SetOnACubeOfNone",
                {"--set", "5", "--cube", "0", "--json"},
                "Hrana kocky sady musí byť kladná, zadali ste 0."},
        BadCase{"SetOnANegativeCube",
                {"--cube=-4", "--set", "5", "--json"},
                "Hrana kocky sady musí byť kladná, zadali ste -4."},
        BadCase{"PlacesOnACubeOfNone",
                {"K=AB", "L=AD", "M=CG", "--cube", "0"},
                "Hrana kocky musí byť kladná, keď sú body zadané na kocke; zadali ste 0."},
        BadCase{"PlacesOnANegativeEdgeOfTheTask",
                {"K=AB L=AD M=CG kocka=-2"},
                "Hrana kocky musí byť kladná, keď sú body zadané na kocke; zadali ste -2."},
        // As a shell passes "" or an unset variable in quotes.
        BadCase{"EmptyArgument",
                {"1", "2", "", "4", "5", "6", "7", "8", "9"},
                "Na 3. mieste je prázdny argument."},
        BadCase{"LevelWithoutSet", NinePlus({"--level", "2"}),
                "Voľba „--level“ platí iba spolu so --set."},
        BadCase{"SetWithPoints",
                {"K=AE", "L=BF", "M=GH", "--set", "5", "--json"},
                "Sada si úlohy vytvára sama: body sa k voľbe --set nezadávajú."},
        BadCase{"SetWithoutOutput",
                {"--set", "5"},
                "Sada potrebuje výstup: --pdf, --tikz alebo --json."},
        BadCase{"SetAsPng",
                {"--set", "5", "--pdf", "sada.pdf", "--png", "sada.png"},
                "Voľba „--png“ neplatí pre sadu; sada sa zapisuje do --pdf, --tikz alebo --json."},
        BadCase{"SetWithSolution",
                {"--set", "5", "--json", "--solution"},
                "Voľba „--solution“ neplatí pre sadu: kľúč riešení je v nej vždy."},
        BadCase{"KeyWithoutSet", NinePlus({"--pdf", "a.pdf", "--key", "k.pdf"}),
                "Voľba „--key“ platí iba spolu so --set."},
        BadCase{"DuplexWithoutADocument",
                {"--set", "5", "--json", "--duplex"},
                "Voľba „--duplex“ platí iba spolu s dokumentom sady (--pdf, --tikz alebo --key)."},
        BadCase{"KeyIntoThePupilsFile",
                {"--set", "5", "--pdf", "sada.pdf", "--key", "./sada.pdf"},
                "Voľby „--pdf“ a „--key“ zapisujú do toho istého súboru „./sada.pdf“."},
        BadCase{"StandardOutputTwice", NinePlus({"--svg", "/dev/stdout", "--pdf", "/dev/fd/1"}),
                "Voľby „--svg“ a „--pdf“ zapisujú do toho istého súboru „/dev/fd/1“."},
        BadCase{"StandardOutputAsADashAndByName", NinePlus({"--tikz", "-", "--svg", "/dev/stdout"}),
                "Voľby „--tikz“ a „--svg“ zapisujú do toho istého súboru „/dev/stdout“."}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace plandor::rez
