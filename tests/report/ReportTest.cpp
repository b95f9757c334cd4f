#include "report/Report.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "answer/Format.h"
#include "request/Arguments.h"

namespace plandor::report {
namespace {

struct KindCase {
    const char* name;
    section::Problem problem;
    const char* kind;
    QStringList keys;  // the section object's keys, sorted
    bool constructed;  // whether the construction is available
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
    {"NoPlane",
     {{{{1, 2, 3}, {1, 2, 3}, {5, 5, 5}}}, section::SharedCube(4)},
     "no-plane",
     kEveryKind,
     false,
     "",
     "",
     ""},
    {"None",
     {{{{10, 0, 0}, {10, 1, 0}, {10, 0, 1}}}, section::SharedCube(4)},
     "none",
     kEveryKind,
     false,
     "",
     "",
     ""},
    {"Point",
     {{{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}}, section::SharedCube(4)},
     "point",
     kEveryKind + QStringList{"vertices"},
     false,
     "F",
     "",
     ""},
    {"Segment",
     {{{{2, 2, 0}, {2, 2, 1}, {3, 1, 0}}}, section::SharedCube(4)},
     "segment",
     kWithVertices,
     false,
     "F G",
     "EFGH/FG",
     ""},
    {"Face",
     {{{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}}, section::SharedCube(4)},
     "face",
     kWithArea + QStringList{"face"},
     true,
     "E H G F",
     "EFGH/EH EFGH/GH EFGH/FG EFGH/EF",
     "16 16"},
    {"Polygon",
     {{{{2, 2, 0}, {0, 2, 2}, {2, 0, 2}}}, section::SharedCube(4)},
     "polygon",
     kWithArea,
     true,
     "Z X Y",
     "BCGF EFGH ABFE",
     "2√3 3.4641"},
    {"NamedPoints",
     {{{{2, 2, 0}, {0, 2, 2}, {2, 0, 2}}}, section::SharedCube(4), {"K", "L", "M"}},
     "polygon",
     kWithArea,
     true,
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
    EXPECT_EQ(document.object().keys(), Sorted({"points", "given", "task", "cube", "solid", "unit",
                                                "section", "construction"}));
    EXPECT_TRUE(document.object()["unit"].isNull());
    EXPECT_EQ(section.keys(), Sorted(c.keys)) << text;
    const QJsonObject construction = document.object()["construction"].toObject();
    EXPECT_EQ(construction.keys(),
              c.constructed ? Sorted({"available", "reason", "steps", "section", "conclusion"})
                            : Sorted({"available", "reason"}));
    EXPECT_EQ(construction["available"].toBool(), c.constructed);
    EXPECT_EQ(construction["reason"].isString(), !c.constructed);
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
    EXPECT_EQ(document.object()["cube"].toInt(), section::SignedEdge(c.problem));
    const QJsonArray given = document.object()["given"].toArray();
    ASSERT_EQ(given.size(), 3);
    for (qsizetype i = 0; i < given.size(); ++i) {
        const section::Point& p = c.problem.points[static_cast<std::size_t>(i)];
        EXPECT_EQ(given[i]["label"].toString().toStdString(),
                  c.problem.names[static_cast<std::size_t>(i)]);
        const QString coordinates = QString::fromStdString(
            exact::ToString(p.x) + " " + exact::ToString(p.y) + " " + exact::ToString(p.z));
        EXPECT_EQ(given[i]["x"].toString() + " " + given[i]["y"].toString() + " " +
                      given[i]["z"].toString(),
                  coordinates);
        // The points as exact strings too, as every exact value.
        const QJsonArray point = points[i].toArray();
        ASSERT_EQ(point.size(), 3);
        EXPECT_EQ(point[0].toString() + " " + point[1].toString() + " " + point[2].toString(),
                  coordinates);
        EXPECT_TRUE(given[i]["place"].isNull());
    }
}

// A program showing the answer to a reader takes its lines from the JSON as the text answer
// writes them, so it formats nothing of its own.
TEST_P(JsonKinds, CarryTheLinesOfTheTextAnswer) {
    const answer::Answer answer = answer::Solve(GetParam().problem);
    const QString text = QString::fromStdString(TextReport(answer));
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(JsonReport(answer))).object();
    const QJsonObject section = json["section"].toObject();
    QStringList lines{json["task"].toString(), section["message"].toString()};
    if (section["kind"] == "face")
        lines << "Tvar: " + section["shape"].toString();
    const auto listed = [&](const char* key, const QString& heading) {
        const QJsonArray items = section[key].toArray();
        if (!items.isEmpty())
            lines << heading;
        for (const QJsonValue& item : items)
            lines << "  " + item["text"].toString();
    };
    listed("vertices", "Vrcholy:");
    listed("sides", section["sides"].toArray().size() == 1 ? "Dĺžka:" : "Strany:");
    if (section.contains("area")) {
        lines << "Obsah: S = " + section["area"]["text"].toString()
              << "Obvod: o = " + section["perimeter"]["text"].toString();
    }
    const QJsonObject construction = json["construction"].toObject();
    QStringList steps;
    for (const QJsonValue& step : construction["steps"].toArray())
        steps << "  " + step["text"].toString();
    steps << "  " + construction[construction["available"].toBool() ? "conclusion" : "reason"]
                        .toString();
    lines << "Postup konštrukcie:" << steps;
    EXPECT_EQ(text, lines.join('\n') + '\n');
    QStringList given;
    for (const QJsonValue& point : json["given"].toArray())
        given << point["text"].toString();
    EXPECT_TRUE(json["task"].toString().endsWith(": " + given.join(", ") + "."))
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Report, JsonKinds, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The terminal's answer pastes into a shell: hyphen-minus; its measures say ≈ only where a
// value is rounded, and every side says where it lies.
TEST(TextReport, WritesPointsForAShellAndSidesWithTheirPlace) {
    const std::string text =
        TextReport(answer::Solve({{{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}}, section::SharedCube(4)}));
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
                    "Obvod: o = 16\n"
                    "Postup konštrukcie:\n"
                    "  Rovina XYZ obsahuje stenu EFGH: rezom je táto stena; konštrukcia nie je "
                    "potrebná.\n");
}

// A task given by places is stated as the teacher wrote it, then with the points' coordinates;
// the JSON gives each place as it reads back.
// The answer to a task as plandor-rez reads it, and its text's lines up to the section's.
answer::Answer SolvedTask(const std::vector<std::string>& arguments) {
    const request::ParsedArguments parsed = request::ParseArguments(arguments);
    EXPECT_EQ(parsed.error, std::nullopt);
    return answer::Solve(parsed.arguments.problem);
}

std::string TaskLines(const std::string& text) {
    return text.substr(0, text.find("Rezom"));
}

TEST(Report, StateATaskGivenByPlaces) {
    const answer::Answer answer = SolvedTask({"K=AE", "L=BF:1:2", "M=GH@3/2"});
    // K halfway up AE at x = -2, z = 2; L a third up BF at x = 2, z = 2; M half an edge beyond H.
    EXPECT_EQ(TaskLines(TextReport(answer)),
              "Kocka ABCDEFGH s hranou 4, rovina KLM: K je stred hrany AE; L leží na hrane BF, "
              "|BL| : |LF| = 1 : 2; M leží na predĺžení hrany GH za vrcholom H, |GM| = 3/2 · "
              "|GH|.\nZadané body: K[-2; 0; 2], L[2; -2/3; 2], M[-4; 2; -2].\n");
    const QJsonArray given = QJsonDocument::fromJson(QByteArray::fromStdString(JsonReport(answer)))
                                 .object()["given"]
                                 .toArray();
    QStringList places;
    for (const QJsonValue& point : given)
        places << point["label"].toString() + "=" + point["place"].toString() + " " +
                      point["y"].toString();
    EXPECT_EQ(places.join(", "), "K=AE 0, L=BF:1:2 -2/3, M=GH@3/2 2");
}

// What the answer says from the section on, whatever states the task.
std::string FromTheSection(const answer::Answer& answer) {
    const std::string text = TextReport(answer);
    return text.substr(text.find("Rezom"));
}

// On the cube of edge 4 with A[-2; -2; 2] and C[2; -2; -2], K = A + 1/4 · (C − A) is
// [-1; -2; 1]; the midpoints of BF and DH are [2; 0; 2] and [-2; 0; -2].
TEST(Report, CutByAPointOfAFaceDiagonalAsByItsCoordinates) {
    EXPECT_EQ(FromTheSection(SolvedTask({"K=AC:1:3", "L=BF", "M=DH"})),
              FromTheSection(SolvedTask({"K=[-1;-2;1]", "L=[2;0;2]", "M=[-2;0;-2]"})));
}

// The cube's centre and the midpoints of AB and CG span the regular hexagon through six
// midpoints: its side is half a face's diagonal, 2√2, its area 6 · √3/4 · 8 = 12√3. The centre
// lies in no face, and the construction says so.
TEST(Report, CutThroughTheCubesCentre) {
    const std::string text = TextReport(SolvedTask({"K=ABCDEFGH", "L=AB", "M=CG"}));
    EXPECT_TRUE(text.starts_with("Kocka ABCDEFGH s hranou 4, rovina KLM: K je stred kocky; L je "
                                 "stred hrany AB; M je stred hrany CG.\nZadané body: K[0; 0; 0], "
                                 "L[0; -2; 2], M[2; 0; -2].\nRezom je pravidelný šesťuholník.\n"))
        << text;
    EXPECT_NE(text.find("\nObsah: S = 12√3 "), std::string::npos) << text;
}

// With the origin at A on the cube of edge 4, x = X + 2, y = 2 - Z and z = Y + 2 of the cube's
// own frame: the midpoint of AE [-2; 0; 2] is [0; 0; 2], the midpoint of BC [2; -2; 0] is
// [4; 2; 0], and [0; 2; -2], the midpoint of GH, is [2; 4; 4]. The same points give the same
// section however they are written, and the answer writes them as they were given.
TEST(Report, ReadAndWriteCoordinatesFromA) {
    const answer::Answer fromA =
        SolvedTask({"0", "0", "2", "4", "2", "0", "2", "4", "4", "--origin", "A"});
    const answer::Answer centred = SolvedTask({"-2", "0", "2", "2", "-2", "0", "0", "2", "-2"});
    const answer::Answer inPlaces =
        SolvedTask({"K=[0;0;2]", "L=[4;2;0]", "M=[2;4;4]", "pociatok=A"});
    for (const answer::Answer* other : {&centred, &inPlaces}) {
        ASSERT_EQ(other->vertices.size(), fromA.vertices.size());
        for (std::size_t i = 0; i < fromA.vertices.size(); ++i) {
            const section::Point& p = fromA.vertices[i].position;
            const section::Point& q = other->vertices[i].position;
            EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << i;
        }
        EXPECT_EQ(answer::MeasureText(other->area->area), answer::MeasureText(fromA.area->area));
    }
    EXPECT_TRUE(TextReport(fromA).starts_with(
        "Kocka ABCDEFGH s hranou 4, počiatok súradníc vo vrchole A, rovina XYZ: X[0; 0; 2], "
        "Y[4; 2; 0], Z[2; 4; 4].\n"))
        << TextReport(fromA);
    EXPECT_TRUE(TaskLines(TextReport(inPlaces))
                    .ends_with("Zadané body: K[0; 0; 2], L[4; 2; 0], M[2; 4; 4].\n"));
}

// The JSON names its solid: the cuboid of |AB| = 6, |AD| = 4, |AE| = 3 from A has B[6; 0; 0],
// D[0; 4; 0], E[0; 0; 3] and G[6; 4; 3]; its labels, edges and faces are the cube's, its frame
// Cartesian, and it has no "cube" edge.
TEST(JsonReport, NamesTheCuboidAndItsFrame) {
    const QJsonObject json =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(JsonReport(
                SolvedTask({"K=AB", "L=BC", "M=FG", "--solid", "cuboid:6:4:3", "--origin", "A"}))))
            .object();
    EXPECT_TRUE(json["cube"].isNull());
    const QJsonObject solid = json["solid"].toObject();
    EXPECT_EQ(solid.keys(), Sorted({"kind", "label", "edges", "faces", "vertices", "frame"}));
    EXPECT_EQ(solid["kind"].toString(), "cuboid");
    EXPECT_EQ(solid["label"].toString(), "ABCDEFGH");
    EXPECT_EQ(solid["edges"].toVariant().toStringList().join(" "),
              "AB BC CD AD EF FG GH EH AE BF CG DH");
    EXPECT_EQ(solid["faces"].toVariant().toStringList().join(" "), "ABCD EFGH ABFE BCGF CDHG ADHE");
    QStringList vertices;
    for (const QJsonValue& v : solid["vertices"].toArray())
        vertices << v["label"].toString() + "[" + v["x"].toString() + ";" + v["y"].toString() +
                        ";" + v["z"].toString() + "]";
    EXPECT_EQ(vertices.join(" "), "A[0;0;0] B[6;0;0] C[6;4;0] D[0;4;0] E[0;0;3] F[6;0;3] "
                                  "G[6;4;3] H[0;4;3]");
    EXPECT_EQ(solid["frame"].toObject(), (QJsonObject{{"kind", "cartesian"}}));
    // The section in the same frame: the rectangle of the midpoints of AB, BC, FG and EF.
    EXPECT_EQ(json["section"]["shape"].toString(), "obdĺžnik");
    QStringList section;
    for (const QJsonValue& v : json["section"]["vertices"].toArray())
        section << v["x"].toString() + ";" + v["y"].toString() + ";" + v["z"].toString();
    EXPECT_EQ(section.join(" "), "3;0;0 6;2;0 6;2;3 3;0;3");
}

// The JSON's coordinates from A: K, the midpoint of AE, is [0; 0; 2]; L a third up BF from
// B[4; 0; 0] is [4; 0; 4/3]; M, the midpoint of GH, is [2; 4; 4]. The normal is written in the
// same frame: it is perpendicular to KL and KM there.
TEST(JsonReport, WritesCoordinatesFromA) {
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(JsonReport(
                                    SolvedTask({"K=AE", "L=BF:1:2", "M=GH", "--origin", "A"}))))
            .object();
    EXPECT_EQ(json["origin"].toString(), "A");
    QStringList points;
    for (const QJsonValue& point : json["points"].toArray())
        points << point.toVariant().toStringList().join(";");
    EXPECT_EQ(points.join(" "), "0;0;2 4;0;4/3 2;4;4");
    const QJsonValue given = json["given"].toArray().at(1);
    EXPECT_EQ(given["x"].toString() + ";" + given["y"].toString() + ";" + given["z"].toString(),
              "4;0;4/3");
    EXPECT_EQ(given["text"].toString(), "L[4; 0; 4/3]");
    EXPECT_EQ(given["place"].toString(), "BF:1:2");
    // From the JSON's exact strings as fractions of whole numbers: every one here is a/b.
    const auto value = [](const QJsonValue& v) {
        const QStringList parts = v.toString().split('/');
        return parts.size() == 2 ? parts[0].toDouble() / parts[1].toDouble() : parts[0].toDouble();
    };
    const QJsonArray n = json["section"]["normal"].toArray();
    const double kl[] = {4, 0, 4.0 / 3 - 2};
    const double km[] = {2, 4, 2};
    double alongKl = 0, alongKm = 0, size = 0;
    for (int i = 0; i < 3; ++i) {
        alongKl += value(n[i]) * kl[i];
        alongKm += value(n[i]) * km[i];
        size += value(n[i]) * value(n[i]);
    }
    EXPECT_NEAR(alongKl, 0, 1e-12);
    EXPECT_NEAR(alongKm, 0, 1e-12);
    EXPECT_GT(size, 0);
    const QJsonObject vertex = json["section"]["vertices"].toArray().at(0).toObject();
    EXPECT_EQ(vertex["label"].toString() + vertex["x"].toString() + vertex["y"].toString() +
                  vertex["z"].toString(),
              "K002");
    EXPECT_TRUE(json["unit"].isNull());
    const QJsonObject centred =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(JsonReport(SolvedTask({"K=AE", "L=BF:1:2", "M=GH"}))))
            .object();
    EXPECT_FALSE(centred.contains("origin"));
}

// The text and the JSON write one minus sign, the hyphen-minus a shell takes, in the task's
// sentences as in its points. L = A - 1/4 · (B - A) + 1/2 · (E - A) with A[-2; -2; 2],
// B[2; -2; 2] and E[-2; 2; 2] is [-3; 0; 2]; M, the midpoint of GH, is [0; 2; -2].
TEST(Report, WriteOneMinusSign) {
    const answer::Answer answer = SolvedTask({"K=[1;-2;1/2]", "L=ABFE@-1/4;1/2", "M=GH"});
    const std::string text = TextReport(answer);
    EXPECT_EQ(TaskLines(text),
              "Kocka ABCDEFGH s hranou 4, rovina KLM: K[1; -2; 1/2]; L leží v rovine steny ABFE, "
              "L = A - 1/4 · (B - A) + 1/2 · (E - A); M je stred hrany GH.\nZadané body: "
              "K[1; -2; 1/2], L[-3; 0; 2], M[0; 2; -2].\n");
    EXPECT_EQ(text.find("−"), std::string::npos) << text;
    const std::string json = JsonReport(answer);
    EXPECT_EQ(json.find("−"), std::string::npos) << json;
}

// A decimal as the text answer writes it, with a comma.
std::string SlovakDecimal(double value) {
    std::string text = QString::number(value, 'f', 4).toStdString();
    text[text.find('.')] = ',';
    return text;
}

// On the cube of edge a, the midpoints of AB, CG and EH span the regular hexagon through the
// midpoints of six edges. Its side joins two midpoints on one face, half the face's diagonal:
// a√2/2; its area is 6 · (√3/4) · (a√2/2)² = 3√3/4 · a²; its perimeter 6 · a√2/2 = 3a√2.
TEST(Report, GiveLengthsInMultiplesOfTheEdgesLetter) {
    const request::ParsedArguments parsed =
        request::ParseArguments({"K=AB", "L=CG", "M=EH", "--cube", "a"});
    ASSERT_EQ(parsed.error, std::nullopt);
    const answer::Answer answer = answer::Solve(parsed.arguments.problem);
    const std::string text = TextReport(answer);
    const std::string side = "a√2/2 ≈ " + SlovakDecimal(std::sqrt(2.0) / 2) + "a";
    EXPECT_EQ(side, "a√2/2 ≈ 0,7071a");
    EXPECT_TRUE(text.starts_with("Kocka ABCDEFGH s hranou a, rovina KLM: K je stred hrany AB; L "
                                 "je stred hrany CG; M je stred hrany EH.\nZadané body: "
                                 "K[0; -a/2; a/2], L[a/2; 0; -a/2], M[-a/2; a/2; 0].\n"))
        << text;
    EXPECT_NE(text.find("\n  |KN| = " + side + " – v stene ABCD\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nObsah: S = 3a²√3/4 ≈ " + SlovakDecimal(3 * std::sqrt(3.0) / 4) +
                        "a²\nObvod: o = 3a√2 ≈ " + SlovakDecimal(3 * std::sqrt(2.0)) + "a\n"),
              std::string::npos)
        << text;

    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(JsonReport(answer))).object();
    EXPECT_EQ(json["unit"].toString(), "a");
    EXPECT_EQ(json["cube"].toInt(), 1);
    const QJsonObject section = json["section"].toObject();
    const QJsonObject length = section["sides"].toArray().at(0)["length"].toObject();
    EXPECT_EQ(length["exact"].toString(), "√2/2");
    EXPECT_EQ(length["squared"].toString(), "1/2");
    EXPECT_EQ(section["area"]["exact"].toString(), "3√3/4");
    EXPECT_EQ(section["area"]["squared"].toString(), "27/16");
    EXPECT_DOUBLE_EQ(section["area"]["approx"].toDouble(), 1.299);
    EXPECT_EQ(section["perimeter"]["exact"].toString(), "3√2");
    EXPECT_EQ(section["area"]["text"].toString(),
              QString::fromStdString("3a²√3/4 ≈ " + SlovakDecimal(3 * std::sqrt(3.0) / 4) + "a²"));
    EXPECT_EQ(section["vertices"].toArray().at(0)["y"].toString(), "-1/2");
}

// Each step of the JSON carries its line of the text answer, in order, and what it draws.
TEST(JsonReport, StepsCarryTheLinesOfTheTextAnswer) {
    const section::Problem tasks[] = {
        {{{{0, -6, 6}, {-6, -6, 0}, {6, 2, -6}}},
         section::SharedCube(12)}, // a pentagon through an auxiliary point
        {{{{-3, -2, 6}, {6, 3, 0}, {-2, 6, -3}}}, section::SharedCube(12)}, // an auxiliary plane
    };
    for (const section::Problem& task : tasks) {
        const answer::Answer answer = answer::Solve(task);
        const QString text = QString::fromStdString(TextReport(answer));
        const QString steps = text.section("Postup konštrukcie:\n", 1);
        QStringList lines = steps.split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2) << text.toStdString();
        const QString conclusion = lines.takeLast().trimmed();
        const QJsonObject construction =
            QJsonDocument::fromJson(QByteArray::fromStdString(JsonReport(answer)))
                .object()["construction"]
                .toObject();
        const QJsonArray jsonSteps = construction["steps"].toArray();
        ASSERT_EQ(jsonSteps.size(), lines.size());
        QStringList section;
        for (const QJsonValue& name : construction["section"].toArray())
            section << name.toString();
        EXPECT_TRUE(conclusion.contains(" " + section.join("") + ".")) << conclusion.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject step = jsonSteps[i].toObject();
            EXPECT_EQ(step["n"].toInt(), i + 1);
            EXPECT_EQ("  " + step["text"].toString(), lines[i]);
            const QJsonObject gives = step["gives"].toObject();
            const QString drawn =
                gives.contains("line") ? gives["line"].toString() : gives["point"].toString();
            // A line starts with what its step draws.
            EXPECT_TRUE(lines[i].startsWith(QString("  %1. %2; ").arg(i + 1).arg(drawn)))
                << lines[i].toStdString();
        }
    }
}

} // namespace
} // namespace plandor::report
