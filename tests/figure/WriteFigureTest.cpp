#include "figure/WriteFigure.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace plandor::figure {
namespace {

const std::array<section::IntegerPoint, 3> kHexagon{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};

class WriteFigureTest : public ::testing::Test {
protected:
    std::string PathOf(const QString& name) const { return folder_.filePath(name).toStdString(); }

    static std::string Write(FigureFormat format, const std::string& path, bool solution = true,
                             int dpi = 300,
                             const std::array<section::IntegerPoint, 3>& points = kHexagon,
                             std::int32_t cubeSize = 4) {
        // Empty for a success, to compare with the expected message in one line.
        return WriteFigure(answer::Solve({points, cubeSize}), {solution, dpi}, format, path)
            .value_or("");
    }

    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files); }

    // Runs a tool with its arguments as a list (no shell) and returns what it printed.
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        process.waitForFinished(120'000);
        const QString output = QString::fromUtf8(process.readAll());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
        return output;
    }

    QTemporaryDir folder_;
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

TEST_F(WriteFigureTest, PdfIsOneA4Page) {
    const std::string path = PathOf("rez.pdf");
    ASSERT_EQ(Write(FigureFormat::Pdf, path), "");
    const QString info = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
}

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

TEST_F(WriteFigureTest, TikzCompilesWithPdflatex) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex is not installed";
    const std::string path = PathOf("rez.tex");
    ASSERT_EQ(Write(FigureFormat::Tikz, path), "");
    Run(pdflatex, {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                   QStringLiteral("-no-shell-escape"), QStringLiteral("-output-directory"),
                   folder_.path(), QString::fromStdString(path)});
    const QString info =
        Run(QStringLiteral("pdfinfo"), {folder_.filePath(QStringLiteral("rez.pdf"))});
    // One page of 10 cm × 10 cm.
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Pages:\\s+1\\n(.|\\n)*Page size:\\s+283\\.\\d+ x 283\\.\\d+ pts"))))
        << info.toStdString();
}

TEST_F(WriteFigureTest, AFolderThatCannotBeWrittenGivesTheMessageAndLeavesNoFile) {
    // A regular file in place of the folder stops root too.
    QFile blocker(folder_.filePath(QStringLiteral("obrazky")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const FigureFormat format :
         {FigureFormat::Svg, FigureFormat::Pdf, FigureFormat::Png, FigureFormat::Tikz}) {
        const std::string path = PathOf(QStringLiteral("obrazky/rez"));
        EXPECT_EQ(Write(format, path), "Súbor „" + path + "“ sa nepodarilo zapísať.");
    }
    EXPECT_EQ(Files(), QStringList{QStringLiteral("obrazky")});
}

// Points that make no plane and a cube of size 0 still give a figure of what there is.
TEST_F(WriteFigureTest, DrawsDegenerateCasesInEveryFormat) {
    const std::array<section::IntegerPoint, 3> line{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}};
    for (const FigureFormat format :
         {FigureFormat::Svg, FigureFormat::Pdf, FigureFormat::Png, FigureFormat::Tikz}) {
        EXPECT_EQ(Write(format, PathOf(QStringLiteral("priamka")), true, 100, line), "");
        EXPECT_EQ(Write(format, PathOf(QStringLiteral("bod")), true, 100, kHexagon, 0), "");
    }
    EXPECT_EQ(Files().size(), 2);
}

} // namespace
} // namespace plandor::figure
