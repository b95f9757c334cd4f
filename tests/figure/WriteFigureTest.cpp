#include "figure/WriteFigure.h"

#include "answer/ConstructionText.h"
#include "figure/WriteTaskSet.h"
#include "figuremodel/SetDocument.h"
#include "figuremodel/SolutionText.h"
#include "support/ClassSet.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace plandor::figure {
namespace {

const std::array<section::Point, 3> kHexagon{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};

// A long construction: 15 steps, through an auxiliary plane.
const std::array<section::Point, 3> kFeet{{{2, 1, 0}, {0, 2, 1}, {-1, 0, 2}}};
// A plane only touching the cube at F: no construction.
const std::array<section::Point, 3> kTouching{{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}};

constexpr std::array kFormats{FigureFormat::Svg,  FigureFormat::Pdf, FigureFormat::Png,
                              FigureFormat::Tikz, FigureFormat::Tex, FigureFormat::Steps};

std::string FormatName(FigureFormat format) {
    static const std::map<FigureFormat, std::string> names{
        {FigureFormat::Svg, "Svg"},   {FigureFormat::Pdf, "Pdf"}, {FigureFormat::Png, "Png"},
        {FigureFormat::Tikz, "Tikz"}, {FigureFormat::Tex, "Tex"}, {FigureFormat::Steps, "Steps"},
    };
    return names.at(format);
}

// Text as pdftotext gives it, every run of white space one space.
std::string Words(const QString& text) {
    return text.simplified().toStdString();
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

bool WriteContents(const std::string& path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary);
    file << contents;
    return static_cast<bool>(file.flush());
}

class WriteFigureTest : public ::testing::Test {
public:
    ~WriteFigureTest() override {
        for (const std::string& mount : mounts_)
            umount2(mount.c_str(), MNT_DETACH);
    }

    // Mounts a tmpfs of its own at a new folder `name`; false where the test may not mount.
    bool MountTmpfs(const std::string& name, unsigned long flags, const char* options) {
        const std::string at = Root() + "/" + name;
        if (mkdir(at.c_str(), 0755) != 0 ||
            mount("tmpfs", at.c_str(), "tmpfs", flags, options) != 0)
            return false;
        mounts_.push_back(at);
        return true;
    }

protected:
    std::string Root() const { return folder_.path().toStdString(); }
    std::string PathOf(const QString& name) const { return folder_.filePath(name).toStdString(); }

    static std::string Write(FigureFormat format, const std::string& path, bool solution = true,
                             int dpi = 300, const std::array<section::Point, 3>& points = kHexagon,
                             std::int32_t cubeSize = 4) {
        // Empty for a success, to compare with the expected message in one line.
        return WriteFigure(answer::Solve({points, section::SharedCube(cubeSize)}), {solution, dpi},
                           format, path)
            .value_or("");
    }

    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files); }

    // Every file under the folder and what it holds, to see that a failed write changed nothing:
    // a short file's text, a long one's size and hash.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) {
            // A link that leads nowhere is no file, not an error.
            std::error_code error;
            const std::string contents = entry.is_regular_file(error) ? Contents(entry.path()) : "";
            files[entry.path().string()] =
                contents.size() <= 80 ? contents
                                      : std::to_string(contents.size()) + " bytes, hash " +
                                            std::to_string(std::hash<std::string>{}(contents));
        }
        return files;
    }

    // Runs a tool with its arguments as a list (no shell) and returns what it printed.
    static QString Run(const QString& program, const QStringList& arguments,
                       const QString& folder = {}) {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        process.waitForFinished(120'000);
        const QString output = QString::fromUtf8(process.readAll());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
        return output;
    }

    // Compiles a document in the folder, where it finds what it inputs, and gives pdfinfo's
    // report on the PDF.
    QString Pdflatex(const QString& pdflatex, const QString& document) {
        Run(pdflatex,
            {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
             QStringLiteral("-no-shell-escape"), document},
            folder_.path());
        QString pdf = document;
        pdf.replace(QRegularExpression(QStringLiteral("\\.tex$")), QStringLiteral(".pdf"));
        return Run(QStringLiteral("pdfinfo"), {folder_.filePath(pdf)});
    }

    QTemporaryDir folder_;
    std::vector<std::string> mounts_;
};

TEST_F(WriteFigureTest, SvgIsWellFormedXmlWithDashedHiddenLines) {
    const std::string path = PathOf("rez.svg");
    ASSERT_EQ(Write(FigureFormat::Svg, path), "");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int dashed = 0;
    QString root;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root.isEmpty())
            root = xml.name().toString();
        const QStringView dashes = xml.attributes().value(QStringLiteral("stroke-dasharray"));
        if (!dashes.isEmpty() && dashes != QStringLiteral("none"))
            ++dashed;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(root, QStringLiteral("svg"));
    EXPECT_GT(dashed, 0);
}

struct PdfCase : NamedCase {
    std::array<section::Point, 3> points;
    bool solution;
    int pages;
};

// K=AB L=AD M=CG:2:1: a pentagon through an auxiliary point, in 8 steps.
const std::array<section::Point, 3> kPentagon{
    {{0, -2, 2}, {-2, -2, 0}, {2, exact::Fraction(2, 3), -2}}};

// The construction stays on the figure's page when it fits there beside a figure a little
// smaller; a longer one goes on to a second page rather than be cut off.
const PdfCase kPdfCases[] = {
    {{"Task"}, kFeet, false, 1},
    {{"EightStepsBesideTheFigure"}, kPentagon, true, 1},
    {{"LongConstruction"}, kFeet, true, 2},
    {{"NoConstruction"}, kTouching, true, 1},
};

class WorksheetPdf : public WriteFigureTest, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(WorksheetPdf, HoldsTheWholeSolutionOnA4Pages) {
    const PdfCase& c = GetParam();
    const std::string path = PathOf("rez.pdf");
    ASSERT_EQ(Write(FigureFormat::Pdf, path, c.solution, 300, c.points), "");
    const QString info = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    const std::string text = Words(
        Run(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")}));
    const answer::Answer answer = answer::Solve({c.points, section::SharedCube(4)});
    const std::vector<std::string> lines = answer::ConstructionLines(answer);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        const bool listed = text.find(Words(QString::fromStdString(line))) != std::string::npos;
        EXPECT_EQ(listed, c.solution) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, WorksheetPdf, ::testing::ValuesIn(kPdfCases), CaseName());

// How often `word` stands alone in the text.
int WordCount(const std::string& text, const std::string& word) {
    std::istringstream words(text);
    return static_cast<int>(std::count(std::istream_iterator<std::string>(words),
                                       std::istream_iterator<std::string>(), word));
}

// Five tasks in each of two groups: each group on two task pages, then the key. Every task page
// has its tasks' sentences and a figure for each (the cube's vertex H once in each); every task's
// answer in the key is on one page, from its heading to its construction's last line.
TEST_F(WriteFigureTest, ClassSetPdfHasTheTaskPagesAndThenTheKey) {
    const taskset::TaskSet set = MakeClassSet(5, 2);
    const std::string path = PathOf("sada.pdf");
    ASSERT_EQ(WriteTaskSet(set, FigureFormat::Pdf, path).value_or(""), "");
    const QString pdf = QString::fromStdString(path);
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    const std::vector<SetPage> taskPages = TaskPages(set);
    ASSERT_EQ(taskPages.size(), 4U);
    // The key: a task or more to a page, each group from a page of its own.
    const int keyPages = pages.captured(1).toInt() - static_cast<int>(taskPages.size());
    EXPECT_GE(keyPages, 2);
    EXPECT_LE(keyPages, 10);
    // The key's text in the order it is drawn: its figure's labels beside it would otherwise
    // come between the words of a line.
    const auto page = [&](int k, bool drawingOrder) {
        const QString n = QString::number(k);
        QStringList arguments{QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf,
                              QStringLiteral("-")};
        if (drawingOrder)
            arguments.prepend(QStringLiteral("-raw"));
        return Words(Run(QStringLiteral("pdftotext"), arguments));
    };
    for (std::size_t k = 0; k < taskPages.size(); ++k) {
        const std::string text = page(static_cast<int>(k) + 1, false);
        const std::size_t g = taskPages[k].group;
        EXPECT_NE(text.find("Skupina " + taskset::GroupLetter(g)), std::string::npos) << text;
        EXPECT_NE(text.find("Meno: ________ Trieda: ______ Dátum: ________"), std::string::npos);
        for (const std::size_t t : taskPages[k].tasks) {
            for (const std::string& line : SetTaskLines(set.groups[g][t], t + 1))
                EXPECT_NE(text.find(Words(QString::fromStdString(line))), std::string::npos)
                    << line << "\n"
                    << text;
        }
        // A given point at H shares its label: "M=H".
        int labels = WordCount(text, "H");
        for (const char* point : {"K=H", "L=H", "M=H"})
            labels += WordCount(text, point);
        EXPECT_EQ(labels, static_cast<int>(taskPages[k].tasks.size())) << text;
    }
    std::vector<std::vector<int>> keyPageOf(2, std::vector<int>(5, 0));
    for (int k = 1; k <= keyPages; ++k) {
        const std::string text = page(static_cast<int>(taskPages.size()) + k, true);
        for (std::size_t g = 0; g < 2; ++g) {
            if (text.find(KeyHeading(set, g)) == std::string::npos)
                continue;
            for (std::size_t t = 0; t < 5; ++t) {
                const taskset::SetTask& task = set.groups[g][t];
                if (text.find(KeyTaskHeading(task, t + 1)) == std::string::npos)
                    continue;
                EXPECT_EQ(keyPageOf[g][t], 0) << "task " << t + 1 << " twice";
                keyPageOf[g][t] = k;
                EXPECT_NE(text.find(Words(QString::fromStdString(task.answer.message))),
                          std::string::npos);
                for (const std::string& line : answer::ConstructionLines(task.answer))
                    EXPECT_NE(text.find(Words(QString::fromStdString(line))), std::string::npos)
                        << line << "\n"
                        << text;
            }
        }
    }
    for (const std::vector<int>& group : keyPageOf) {
        EXPECT_TRUE(std::ranges::is_sorted(group));
        EXPECT_EQ(std::ranges::count(group, 0), 0) << "a task missing from the key";
    }
    EXPECT_LT(keyPageOf[0].back(), keyPageOf[1].front()) << "groups share a page";
}

// Nothing of a ratio, a point or a length begins a line of a set's pages: thirty tasks of every
// level, points on edges, on edges' lines and in faces among them.
TEST_F(WriteFigureTest, ClassSetPdfKeepsEveryRatioAndPointOnOneLine) {
    const taskset::TaskSet set = MakeClassSet(30, 2);
    const std::string path = PathOf("sada-riadky.pdf");
    ASSERT_EQ(WriteTaskSet(set, FigureFormat::Pdf, path).value_or(""), "");
    const QString text =
        Run(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
    ASSERT_TRUE(text.contains(QStringLiteral("|AK|"))) << "no ratio to look at";
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString start = line.trimmed().left(1);
        EXPECT_FALSE(start == QStringLiteral(":") || start == QStringLiteral(")") ||
                     start == QStringLiteral("=") || start == QStringLiteral("·"))
            << line.toStdString();
    }
}

struct StepsCase : NamedCase {
    std::array<section::Point, 3> points;
};

const StepsCase kStepsCases[] = {
    {{"PentagonWithAnAuxiliaryPoint"}, {{{1, -2, 2}, {2, 0, 2}, {-2, 2, -1}}}},
    {{"EightSteps"}, kPentagon},
    {{"LongConstruction"}, kFeet},
    {{"NoConstruction"}, kTouching},
    {{"PlaneOfAFace"}, {{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}}},
};

class StepsPdf : public WriteFigureTest, public ::testing::WithParamInterface<StepsCase> {};

// How many pixels of a page, rendered small, have the highlight's colour.
int HighlightedPixels(const QImage& page) {
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            count += pixel.red() > 170 && pixel.green() < 110 && pixel.blue() < 80 &&
                     pixel.red() - pixel.green() > 100;
        }
    }
    return count;
}

// The smallest size, in points, of the page's words of `text` of three letters or more (the
// figure's names are shorter), by the boxes pdftotext gives them: DejaVu Sans reaches 0.928 of
// its size up and 0.236 down.
double SmallestWordsPoints(const QString& pdf, const QString& page, const std::string& text) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), page, QStringLiteral("-l"), page,
                   pdf, QStringLiteral("-")});
    process.waitForFinished(120'000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList words = QString::fromStdString(text).split(QLatin1Char(' '));
    double smallest = INFINITY;
    constexpr const char* kWord =
        R"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">([^<]*)<)re";
    const QRegularExpression word(QString::fromLatin1(kWord));
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch box = match.next();
        if (box.captured(3).size() >= 3 && words.contains(box.captured(3)))
            smallest =
                std::min(smallest, (box.captured(2).toDouble() - box.captured(1).toDouble()) /
                                       (0.928 + 0.236));
    }
    return smallest;
}

// The task's page first, its sentences under the figure of step 0; a page for each step, its
// title, its words and its highlight, then the whole construction; after the task a single page
// with the reason without steps. The words of the task and of each step are 20 pt at least, to
// read on a projector. It is drawn without --solution too.
TEST_P(StepsPdf, GivesAPageToTheTaskToEachStepAndOneToTheWholeConstruction) {
    const StepsCase& c = GetParam();
    const std::string path = PathOf("kroky.pdf");
    ASSERT_EQ(Write(FigureFormat::Steps, path, false, 300, c.points), "");
    const answer::Answer answer = answer::Solve({c.points, section::SharedCube(4)});
    const std::vector<std::string> steps = answer::ConstructionStepLines(answer);
    const std::size_t pages = 1 + (steps.empty() ? 1 : steps.size() + 1);
    const QString pdf = QString::fromStdString(path);
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Pages:\\s+%1\\n(.|\\n)*Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")
            .arg(pages))))
        << info.toStdString();
    for (std::size_t k = 1; k <= pages; ++k) {
        const QString page = QString::number(k);
        const std::string text = Words(
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), page, QStringLiteral("-l"),
                                              page, pdf, QStringLiteral("-")}));
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QStringLiteral("-f"), page, QStringLiteral("-l"), page,
             pdf, folder_.filePath(QStringLiteral("strana"))});
        const int highlighted =
            HighlightedPixels(QImage(folder_.filePath(QStringLiteral("strana.png"))));
        if (k == 1) {
            EXPECT_TRUE(text.starts_with("Zadanie ")) << text;
            for (const std::string& line : TaskLines(answer.problem)) {
                const std::string words = Words(QString::fromStdString(line));
                EXPECT_NE(text.find(words), std::string::npos) << text;
                EXPECT_GE(SmallestWordsPoints(pdf, page, words), 20) << words;
            }
            EXPECT_EQ(highlighted, 0);
            continue;
        }
        if (k < pages && !steps.empty()) {
            const std::string title =
                "Krok " + std::to_string(k - 1) + " z " + std::to_string(steps.size());
            const std::string words = Words(QString::fromStdString(steps[k - 2]));
            EXPECT_NE(text.find(title), std::string::npos) << text;
            EXPECT_NE(text.find(words), std::string::npos) << text;
            EXPECT_GE(SmallestWordsPoints(pdf, page, words), 20) << words;
            EXPECT_GT(highlighted, 0) << "page " << k;
            continue;
        }
        for (const std::string& line : answer::ConstructionLines(answer))
            EXPECT_NE(text.find(Words(QString::fromStdString(line))), std::string::npos) << text;
        EXPECT_EQ(highlighted, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, StepsPdf, ::testing::ValuesIn(kStepsCases), CaseName());

struct DpiCase {
    int dpi;
    int pixels;
};

class PngSize : public WriteFigureTest, public ::testing::WithParamInterface<DpiCase> {};

// The figure is 10 cm wide and high: 100 / 25.4 inches times the resolution.
TEST_P(PngSize, FollowsTheResolution) {
    const std::string path = PathOf("rez.png");
    ASSERT_EQ(Write(FigureFormat::Png, path, true, GetParam().dpi), "");
    const QImage image(QString::fromStdString(path));
    EXPECT_EQ(image.width(), GetParam().pixels);
    EXPECT_EQ(image.height(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PngSize,
                         ::testing::Values(DpiCase{300, 1181}, DpiCase{150, 591}));

TEST_F(WriteFigureTest, RefusesAResolutionOutOfRange) {
    EXPECT_EQ(Write(FigureFormat::Png, PathOf("rez.png"), true, kMinDpi - 1),
              "Rozlíšenie 9 dpi je mimo rozsahu od 10 do 1200 dpi.");
    EXPECT_EQ(Write(FigureFormat::Png, PathOf("rez.png"), true, kMaxDpi + 1),
              "Rozlíšenie 1201 dpi je mimo rozsahu od 10 do 1200 dpi.");
    EXPECT_TRUE(Files().isEmpty());
}

// The picture alone goes into a document that loads what its opening comment names, and it
// is 10 cm × 10 cm there.
TEST_F(WriteFigureTest, TikzPictureCompilesInADocumentThatInputsIt) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex is not installed";
    ASSERT_EQ(Write(FigureFormat::Tikz, PathOf("obrazok.tex")), "");
    // The lines the comment indents are what the document's preamble needs.
    std::string preamble;
    std::istringstream picture(Contents(PathOf("obrazok.tex")));
    for (std::string line; std::getline(picture, line) && line.starts_with("%");) {
        if (line.starts_with("%   \\"))
            preamble += line.substr(4) + "\n";
    }
    ASSERT_NE(preamble, "");
    ASSERT_TRUE(
        WriteContents(PathOf("list.tex"), "\\documentclass{article}\n" + preamble +
                                              "\\begin{document}\n"
                                              "\\setbox0\\hbox{\\input{obrazok.tex}}\n"
                                              "\\typeout{PICTURE \\the\\wd0 \\space x \\the\\ht0}\n"
                                              "\\box0\n"
                                              "\\end{document}\n"));
    const QString info = Pdflatex(pdflatex, QStringLiteral("list.tex"));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    // 100 mm = 284.53 pt, as TeX rounds.
    const QString log = QString::fromStdString(Contents(PathOf("list.log")));
    EXPECT_TRUE(log.contains(
        QRegularExpression(QStringLiteral("PICTURE 284\\.5\\d*pt x 284\\.5\\d*pt\\n"))))
        << log.toStdString();
}

struct WorksheetCase : NamedCase {
    std::array<section::Point, 3> points;
    std::int32_t cubeSize;
    bool solution;
    int pages;
    int setTasks = 0; // with groups of so many tasks, a class set's document instead
    int setGroups = 0;
    SetLayout setLayout{};
};

// Roots, decimals and typeset minus signs in the answer, and the longest coordinates; the
// construction's signs, and its steps going on to a second page.
const WorksheetCase kWorksheetCases[] = {
    {{"Hexagon"}, kHexagon, 4, true, 2},
    {{"LongConstruction"}, kFeet, 4, true, 2},
    {{"TaskOnly"}, kFeet, 4, false, 1},
    {{"NoConstruction"}, kTouching, 4, true, 1},
    {{"LongCoordinates"},
     {{{-2147483647 - 1, 2147483647, 0}, {2147483647, -2147483647 - 1, 1}, {0, 0, -2147483647}}},
     2147483647,
     true,
     2},
    // Four task pages, then the key on three pages a group, as the PDF lays them out.
    {{"ClassSet"}, kHexagon, 4, true, 10, 5, 2},
    // The pupils' pages alone for both sides: a page a group, and a blank one after A and B.
    {{"ClassSetPupilsBothSides"}, kHexagon, 4, true, 5, 3, 3, {true, false, true}},
    // A task's key alone, on the page it takes after its task's in the whole set.
    {{"ClassSetKeyAlone"}, kHexagon, 4, true, 1, 1, 1, {false, true, false}},
};

class LatexWorksheetFile : public WriteFigureTest,
                           public ::testing::WithParamInterface<WorksheetCase> {};

TEST_P(LatexWorksheetFile, CompilesToA4Pages) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex is not installed";
    const WorksheetCase& c = GetParam();
    ASSERT_EQ(c.setTasks > 0 ? WriteTaskSet(MakeClassSet(c.setTasks, c.setGroups),
                                            FigureFormat::Tikz, PathOf("list.tex"), c.setLayout)
                                   .value_or("")
                             : Write(FigureFormat::Tex, PathOf("list.tex"), c.solution, 300,
                                     c.points, c.cubeSize),
              "");
    const QString info = Pdflatex(pdflatex, QStringLiteral("list.tex"));
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Pages:\\s+%1\\n(.|\\n)*Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")
            .arg(c.pages))))
        << info.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, LatexWorksheetFile, ::testing::ValuesIn(kWorksheetCases),
                         CaseName());

// Where a write cannot succeed: the path to write and the reason the message gives, or why the
// case cannot be set up here.
struct Setting {
    std::string path, reason, skip;
};

struct ReasonCase : NamedCase {
    Setting (*set)(WriteFigureTest& test, const std::string& root);
};

const ReasonCase kReasonCases[] = {
    {{"MissingFolder"},
     [](WriteFigureTest&, const std::string& root) {
         return Setting{root + "/chyba/rez", "priečinok „" + root + "/chyba“ neexistuje", ""};
     }},
    {{"FileForAFolder"},
     [](WriteFigureTest&, const std::string& root) {
         WriteContents(root + "/obrazky", "");
         return Setting{root + "/obrazky/nove/rez", "„" + root + "/obrazky“ nie je priečinok", ""};
     }},
    {{"AFolder"},
     [](WriteFigureTest&, const std::string& root) {
         mkdir((root + "/rez").c_str(), 0755);
         return Setting{root + "/rez", "je to priečinok", ""};
     }},
    {{"ReadOnlyFileSystem"},
     [](WriteFigureTest& test, const std::string& root) {
         if (!test.MountTmpfs("citanie", MS_RDONLY, "size=64k"))
             return Setting{"", "", "mounting a read-only tmpfs needs root"};
         return Setting{root + "/citanie/rez", "súborový systém je len na čítanie", ""};
     }},
    // Root writes wherever permissions say no.
    {{"FolderWithoutWriting"},
     [](WriteFigureTest&, const std::string& root) {
         if (geteuid() == 0)
             return Setting{"", "", "root may write into any folder"};
         const std::string folder = root + "/citanie";
         mkdir(folder.c_str(), 0555);
         return Setting{folder + "/rez", "do priečinka „" + folder + "“ nie je povolený zápis", ""};
     }},
    // A folder that is there but takes no new file; its file is root's.
    {{"FolderOfTheKernel"},
     [](WriteFigureTest&, const std::string&) {
         if (access("/proc/version", F_OK) != 0)
             return Setting{"", "", "there is no /proc/version here"};
         return Setting{"/proc/version",
                        geteuid() == 0 ? "v priečinku „/proc“ nemožno vytvoriť súbor"
                                       : "súbor „/proc/version“ patrí inému používateľovi",
                        ""};
     }},
    // A file there already, and not a byte left: the old file must stay as it was.
    {{"FullDisk"},
     [](WriteFigureTest& test, const std::string& root) {
         if (!test.MountTmpfs("plny", 0, "size=64k"))
             return Setting{"", "", "mounting a small tmpfs needs root"};
         const std::string old = root + "/plny/rez";
         WriteContents(old, "starý obrázok");
         std::ofstream filler(root + "/plny/vypln", std::ios::binary);
         const std::string block(4096, 'x');
         while (filler.write(block.data(), block.size()).flush()) {
         }
         return Setting{old, "disk je plný", ""};
     }},
};

// A file written: a figure of the hexagon in a format, or a class set's document.
struct Output {
    FigureFormat format;
    bool set = false;
};

const Output kOutputs[] = {{FigureFormat::Svg},       {FigureFormat::Pdf},
                           {FigureFormat::Png},       {FigureFormat::Tikz},
                           {FigureFormat::Tex},       {FigureFormat::Steps},
                           {FigureFormat::Pdf, true}, {FigureFormat::Tikz, true}};

class WriteFigureReason : public WriteFigureTest,
                          public ::testing::WithParamInterface<std::tuple<ReasonCase, Output>> {};

TEST_P(WriteFigureReason, SaysWhyAndChangesNothing) {
    const auto& [c, output] = GetParam();
    const Setting setting = c.set(*this, Root());
    if (!setting.skip.empty())
        GTEST_SKIP() << setting.skip;
    const auto before = Snapshot();
    EXPECT_EQ(output.set
                  ? WriteTaskSet(MakeClassSet(2, 1), output.format, setting.path).value_or("")
                  : Write(output.format, setting.path),
              "Súbor „" + setting.path + "“ sa nepodarilo zapísať: " + setting.reason + ".");
    EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Reasons, WriteFigureReason,
                         ::testing::Combine(::testing::ValuesIn(kReasonCases),
                                            ::testing::ValuesIn(kOutputs)),
                         [](const auto& info) {
                             const Output& output = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) +
                                    (output.set ? "Set" : "") + FormatName(output.format);
                         });

// A FIFO or a device is written to and stays what it is; a reader of the FIFO gets the figure as
// a file would hold it.
struct SpecialCase : NamedCase {
    bool (*make)(const std::string& path);
    bool (*kind)(mode_t mode);
    bool read; // whether what was written can be read back
};

const SpecialCase kSpecialCases[] = {
    {{"Fifo"},
     [](const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; },
     [](mode_t mode) { return S_ISFIFO(mode); },
     true},
    // A null device of its own, so that no shared device is at stake.
    {{"Device"},
     [](const std::string& path) {
         return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     [](mode_t mode) { return S_ISCHR(mode); },
     false},
};

class SpecialFile : public WriteFigureTest,
                    public ::testing::WithParamInterface<std::tuple<SpecialCase, FigureFormat>> {};

TEST_P(SpecialFile, IsWrittenToAndNeverReplaced) {
    const auto& [c, format] = GetParam();
    const std::string path = PathOf("specialny");
    if (!c.make(path))
        GTEST_SKIP() << "this special file cannot be made here";
    // Reading and writing, the test keeps the FIFO open for the command, and a large pipe
    // holds the whole figure.
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    if (c.read)
        fcntl(fd, F_SETPIPE_SZ, 1 << 20);
    EXPECT_EQ(Write(format, path, true, 100), "");
    std::string received;
    std::array<char, 65536> buffer;
    for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;)
        received.append(buffer.data(), static_cast<std::size_t>(n));
    close(fd);
    struct stat status {};
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(c.kind(status.st_mode))
        << "replaced by a file of mode " << std::oct << status.st_mode;
    if (c.read) {
        ASSERT_EQ(Write(format, PathOf("obycajny"), true, 100), "");
        EXPECT_EQ(received, Contents(PathOf("obycajny")));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFile,
                         ::testing::Combine(::testing::ValuesIn(kSpecialCases),
                                            ::testing::Values(FigureFormat::Svg, FigureFormat::Png,
                                                              FigureFormat::Tikz)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    FormatName(std::get<1>(info.param));
                         });

// A symbolic link whose file does not exist yet is followed, as the shell's > follows it: its
// file is created and the link stays. `links` are the links made, each with what it holds,
// the first being written to; `file` is where the figure should be.
struct LinkCase : NamedCase {
    std::vector<std::pair<std::string, std::string>> links;
    std::string file;
};

const LinkCase kLinkCases[] = {
    {{"ToAFileBesideIt"}, {{"odkaz.svg", "ciel.svg"}}, "ciel.svg"},
    {{"IntoAFolder"}, {{"odkaz.svg", "obrazky/ciel.svg"}}, "obrazky/ciel.svg"},
    {{"FromAFolder"}, {{"obrazky/odkaz.svg", "../ciel.svg"}}, "ciel.svg"},
    {{"ThroughAnotherLink"},
     {{"odkaz.svg", "obrazky/druhy.svg"}, {"obrazky/druhy.svg", "ciel.svg"}},
     "obrazky/ciel.svg"},
};

class DanglingLink : public WriteFigureTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(DanglingLink, CreatesItsFileAndStaysALink) {
    const LinkCase& c = GetParam();
    ASSERT_EQ(mkdir(PathOf("obrazky").c_str(), 0755), 0);
    for (const auto& [link, content] : c.links)
        ASSERT_EQ(symlink(content.c_str(), PathOf(QString::fromStdString(link)).c_str()), 0);
    const std::string written = PathOf(QString::fromStdString(c.links.front().first));
    ASSERT_EQ(Write(FigureFormat::Svg, written), "");
    ASSERT_EQ(Write(FigureFormat::Svg, PathOf("priamo.svg")), "");
    for (const auto& [link, content] : c.links) {
        std::error_code error;
        EXPECT_EQ(std::filesystem::read_symlink(PathOf(QString::fromStdString(link)), error),
                  content)
            << link << " is no longer that link";
    }
    EXPECT_EQ(Contents(PathOf(QString::fromStdString(c.file))), Contents(PathOf("priamo.svg")));
}

INSTANTIATE_TEST_SUITE_P(Links, DanglingLink, ::testing::ValuesIn(kLinkCases), CaseName());

// Links that lead round in a circle write nothing.
TEST_F(WriteFigureTest, LinksInACircleAreNoFile) {
    ASSERT_EQ(symlink("b.svg", PathOf("a.svg").c_str()), 0);
    ASSERT_EQ(symlink("a.svg", PathOf("b.svg").c_str()), 0);
    const auto before = Snapshot();
    EXPECT_EQ(Write(FigureFormat::Svg, PathOf("a.svg")),
              "Súbor „" + PathOf("a.svg") +
                  "“ sa nepodarilo zapísať: symbolické odkazy vedú dookola.");
    EXPECT_EQ(Snapshot(), before);
}

// Bytes that are no UTF-8 name the file as they are, as the file system keeps names.
TEST_F(WriteFigureTest, NameThatIsNoUtf8IsKeptByteForByte) {
    const std::string name = "rez-\xff\xfe\xe9.tex";
    ASSERT_EQ(Write(FigureFormat::Tikz, Root() + "/" + name), "");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Root()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{name});
    // QTemporaryDir cannot name it to remove it.
    std::filesystem::remove(Root() + "/" + name);
}

// Points that make no plane and a cube of size 0 still give a figure of what there is.
TEST_F(WriteFigureTest, DrawsDegenerateCasesInEveryFormat) {
    const std::array<section::Point, 3> line{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}};
    for (const FigureFormat format : kFormats) {
        EXPECT_EQ(Write(format, PathOf(QStringLiteral("priamka")), true, 100, line), "");
        EXPECT_EQ(Write(format, PathOf(QStringLiteral("bod")), true, 100, kHexagon, 0), "");
    }
    EXPECT_EQ(Files().size(), 2);
}

} // namespace
} // namespace plandor::figure
