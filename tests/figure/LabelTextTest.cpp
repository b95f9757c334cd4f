#include "figure/WriteFigure.h"
#include "figuremodel/LabelFont.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace plandor::figure {
namespace {

struct TextCase {
    const char* name;
    const char* text;
};

// Every kind of text a figure writes: names, feet's names, a shared name, coordinates and the
// note.
const TextCase kTexts[] = {
    {"Letter", "W"},
    {"Feet", "K' = K''"},
    {"SharedName", "X = A"},
    {"WholeCube", "X = A = B = … = H"},
    {"Coordinates", "Z[−2147483648; 0; 2147483647]"},
    {"Note", "Kocka je jediný bod."},
    {"SlovakLetters", "ÁÄÉÍÓÔÚÝČĎĹĽŇŔŠŤŽ áäéíóôúýčďĺľňŕšťž"},
};

class LabelText : public ::testing::TestWithParam<TextCase> {};

// The figure model places labels by a table of DejaVu Sans; the painter draws them in the font
// itself, so the table must give the font's own width and hold its ink.
TEST_P(LabelText, TakesTheRoomDejaVuSansGivesIt) {
    constexpr int kPixels = 2048; // one unit of the font's design grid to a pixel
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kPixels);
    font.setKerning(false);
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    const QFontMetricsF metrics(font);
    const QString text = QString::fromUtf8(GetParam().text);
    const TextSize size = LabelTextSize(GetParam().text);
    EXPECT_NEAR(size.width * kPixels, metrics.horizontalAdvance(text), 0.5);
    const QRectF ink = metrics.tightBoundingRect(text);
    EXPECT_LE(-ink.top(), size.ascent * kPixels + 1); // Qt's y goes down
    EXPECT_LE(ink.bottom(), size.descent * kPixels + 1);
}

INSTANTIATE_TEST_SUITE_P(NamedCases, LabelText, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LabelText, CountsAnUnknownCharacterAsAFullEm) {
    EXPECT_DOUBLE_EQ(LabelTextSize("\u4e2d").width, 1.0);
    EXPECT_DOUBLE_EQ(LabelTextSize("\xff").width, 1.0);
}

struct FigureCase {
    const char* name;
    std::array<section::Point, 3> points;
    std::int32_t cubeSize;
};

// Figures whose labels hold more than letters: a typeset minus, an ellipsis, a note.
const FigureCase kFigures[] = {
    {"FarPoints", {{{INT32_MIN, 0, 0}, {0, INT32_MAX, 0}, {0, 0, -50}}}, 4},
    {"CubeOfSizeZero", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 0},
};

class FigureTexts : public ::testing::TestWithParam<FigureCase> {
protected:
    std::string Written(FigureFormat format, const QString& name) const {
        const std::string path = folder_.filePath(name).toStdString();
        const FigureCase& c = GetParam();
        EXPECT_EQ(WriteFigure(answer::Solve({c.points, section::SharedCube(c.cubeSize)}),
                              {true, 100}, format, path)
                      .value_or(""),
                  "");
        return path;
    }

    QTemporaryDir folder_;
};

// Each text's font family, on it or on a group holding it.
TEST_P(FigureTexts, SvgNamesAGenericFontFamilyAfterDejaVuSans) {
    QFile file(QString::fromStdString(Written(FigureFormat::Svg, QStringLiteral("rez.svg"))));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList families{QString()};
    int texts = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            families.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView family = xml.attributes().value(QStringLiteral("font-family"));
        families.append(family.isEmpty() ? families.last() : family.toString());
        if (xml.name() == QStringLiteral("text")) {
            EXPECT_EQ(families.last().toStdString(), "'DejaVu Sans', sans-serif");
            ++texts;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(texts, 0);
}

// The whole LaTeX worksheet, which holds the TikZ picture with every label.
TEST_P(FigureTexts, LatexWorksheetCompilesWithPdflatex) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex is not installed";
    const std::string path = Written(FigureFormat::Tex, QStringLiteral("rez.tex"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(pdflatex,
                  {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                   QStringLiteral("-no-shell-escape"), QStringLiteral("-output-directory"),
                   folder_.path(), QString::fromStdString(path)});
    ASSERT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    // TeX leaves out a character its font lacks and says so only in its log.
    QFile log(folder_.filePath(QStringLiteral("rez.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("Missing character"));
}

INSTANTIATE_TEST_SUITE_P(NamedCases, FigureTexts, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plandor::figure
