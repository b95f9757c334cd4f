#include "figuremodel/LabelFont.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

namespace plandor::figure {
namespace {

struct TextCase {
    const char* name;
    const char* text;
};

// Every kind of text a figure writes: names, a shared name, coordinates and the note.
const TextCase kTexts[] = {
    {"Letter", "W"},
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

} // namespace
} // namespace plandor::figure
