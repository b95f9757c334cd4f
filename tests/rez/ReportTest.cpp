#include "rez/Report.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace plandor::rez {
namespace {

struct KindCase {
    const char* name;
    section::Problem problem;
    const char* kind;
    QStringList keys;  // the section object's keys, sorted
    QString vertices;  // the vertex labels in order
    QString sideFaces; // each side's face, and its edge after a slash
    QString area;      // exact, with the approximation
};

const QStringList kEveryKind{"kind", "message", "normal"};
const QStringList kWithVertices = kEveryKind + QStringList{"sides", "vertices"};
const QStringList kWithArea = kWithVertices + QStringList{"area", "perimeter", "shape"};

QStringList Sorted(QStringList keys) {
    keys.sort();
    return keys;
}

// Which keys each kind of section has, and what they hold.
const KindCase kKindCases[] = {
    {"NoPlane", {{{{1, 2, 3}, {1, 2, 3}, {5, 5, 5}}}, 4}, "no-plane", kEveryKind, "", "", ""},
    {"None", {{{{10, 0, 0}, {10, 1, 0}, {10, 0, 1}}}, 4}, "none", kEveryKind, "", "", ""},
    {"Point",
     {{{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}}, 4},
     "point",
     kEveryKind + QStringList{"vertices"},
     "F",
     "",
     ""},
    {"Segment",
     {{{{2, 2, 0}, {2, 2, 1}, {3, 1, 0}}}, 4},
     "segment",
     kWithVertices,
     "F G",
     "EFGH/FG",
     ""},
    {"Face",
     {{{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}}, 4},
     "face",
     kWithArea + QStringList{"face"},
     "E H G F",
     "EFGH/EH EFGH/GH EFGH/FG EFGH/EF",
     "16 16"},
    {"Polygon",
     {{{{2, 2, 0}, {0, 2, 2}, {2, 0, 2}}}, 4},
     "polygon",
     kWithArea,
     "Z X Y",
     "BCGF EFGH ABFE",
     "2√3 3.4641"},
    {"NamedPoints",
     {{{{2, 2, 0}, {0, 2, 2}, {2, 0, 2}}}, 4, {"K", "L", "M"}},
     "polygon",
     kWithArea,
     "M K L",
     "BCGF EFGH ABFE",
     "2√3 3.4641"},
};

class JsonKinds : public testing::TestWithParam<KindCase> {};

TEST_P(JsonKinds, HaveTheirKeysAndValues) {
    const KindCase& c = GetParam();
    const std::string text = JsonReport(answer::Solve(c.problem));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text;
    const QJsonObject section = document.object()["section"].toObject();
    EXPECT_EQ(section.keys(), Sorted(c.keys)) << text;
    EXPECT_EQ(section["kind"].toString(), c.kind);
    QStringList vertices, sides;
    for (const QJsonValue& vertex : section["vertices"].toArray())
        vertices << vertex["label"].toString();
    for (const QJsonValue& side : section["sides"].toArray()) {
        const QString edge = side["edge"].toString();
        sides << side["face"].toString() + (edge.isEmpty() ? "" : "/" + edge);
    }
    EXPECT_EQ(vertices.join(' '), c.vertices);
    EXPECT_EQ(sides.join(' '), c.sideFaces);
    const QJsonObject area = section["area"].toObject();
    if (!area.isEmpty()) {
        EXPECT_EQ(area["exact"].toString() + " " + QString::number(area["approx"].toDouble()),
                  c.area);
    }
    const QJsonArray points = document.object()["points"].toArray();
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].toArray()[0].toInt(), c.problem.points[0].x);
    EXPECT_EQ(document.object()["cube"].toInt(), c.problem.cubeSize);
}

INSTANTIATE_TEST_SUITE_P(Report, JsonKinds, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The terminal's answer pastes into a shell: hyphen-minus; its measures say ≈ only where a
// value is rounded, and every side says where it lies.
TEST(TextReport, WritesPointsForAShellAndSidesWithTheirPlace) {
    const std::string text = TextReport(answer::Solve({{{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}}, 4}));
    EXPECT_EQ(text, "Kocka ABCDEFGH s hranou 4, rovina XYZ: X[0; 2; 0], Y[1; 2; 0], Z[0; 2; 1].\n"
                    "Rezom je stena EFGH.\n"
                    "Tvar: štvorec\n"
                    "Vrcholy:\n"
                    "  E[-2; 2; 2] – vrchol kocky\n"
                    "  H[-2; 2; -2] – vrchol kocky\n"
                    "  G[2; 2; -2] – vrchol kocky\n"
                    "  F[2; 2; 2] – vrchol kocky\n"
                    "Strany:\n"
                    "  |EH| = 4 – na hrane EH\n"
                    "  |HG| = 4 – na hrane GH\n"
                    "  |GF| = 4 – na hrane FG\n"
                    "  |FE| = 4 – na hrane EF\n"
                    "Obsah: S = 16\n"
                    "Obvod: o = 16\n");
}

} // namespace
} // namespace plandor::rez
