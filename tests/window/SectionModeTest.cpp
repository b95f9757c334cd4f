#include "sectionview/SectionPanel.h"

#include "feedback/ErrorBox.h"
#include "figure/WriteFigure.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/SolutionText.h"
#include "render/OverlayDrawing.h"
#include "rez/Arguments.h"
#include "section/Geometry.h"
#include "support/PanelCases.h"
#include "support/ShownForm.h"
#include "support/ViewPixels.h"
#include "task/ReadTask.h"
#include "ui/TSpinEdit.h"
#include "words/Words.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace plandor {
namespace {

const QColor kInk(20, 20, 31);

// Types the points and the cube's size into a window's fields.
void Enter(TForm1& form, const std::array<section::IntegerPoint, 3>& points,
           std::int32_t cubeSize) {
    for (size_t i = 0; i < 3; ++i) {
        form.Fields()[i * 3]->SetValue(points[i].x);
        form.Fields()[i * 3 + 1]->SetValue(points[i].y);
        form.Fields()[i * 3 + 2]->SetValue(points[i].z);
    }
    form.SpinEdit11->SetValue(cubeSize);
}

bool IsInk(QColor colour) {
    return std::abs(colour.red() - kInk.red()) <= 40 &&
           std::abs(colour.green() - kInk.green()) <= 40 &&
           std::abs(colour.blue() - kInk.blue()) <= 40;
}

int InkPixels(const QImage& frame, const QRect& box) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += frame.rect().contains(x, y) && IsInk(frame.pixelColor(x, y));
    return count;
}

// The window as `plandor --rez` shows it, its frames kept.
struct SectionModeTest : ShownFormTest {
    SectionPanel& panel = *new SectionPanel(form);

    void SetUp() override {
        view.KeepLastFrame(true);
        ShownFormTest::SetUp();
    }

    // The teacher's "Ukáž výsledok", which a new task waits for.
    void Reveal() {
        ASSERT_FALSE(panel.ResultShown());
        panel.RevealButton()->click();
        ASSERT_TRUE(panel.ResultShown());
    }

    QImage FrameOf(const PanelCase& c) {
        Enter(form, c.points, c.cubeSize);
        Reveal();
        WaitForNextFrame(view);
        return view.LastFrame();
    }

    // Where the corners' names of `answer` are drawn in a frame of this view, as the overlay
    // places them, in the frame's rows from the top.
    std::vector<QRect> LabelBoxes(const answer::Answer& answer, const QImage& frame) {
        const qreal ratio = view.devicePixelRatio();
        const OverlayDrawing drawing(SectionOverlay(answer), ratio);
        // Window pixels with y up, as the labels are placed; unrounded, as the drawing has them.
        const auto windowPixel = [&](const Vec3f& p) {
            const QPointF ndc = ToViewNdc(*form.GLCamera1, view.size(), p);
            return QPointF((ndc.x() + 1) / 2 * frame.width(), (ndc.y() + 1) / 2 * frame.height());
        };
        // Only the order counts: the distance in front of the camera.
        const auto depth = [&](const Vec3f& p) {
            return -form.GLCamera1->ViewMatrix().TransformPoint(p).z;
        };
        std::vector<LabelSpot> spots;
        for (size_t i = 0; i < drawing.Marks().labels.size(); ++i) {
            const OverlayLabel& label = drawing.Marks().labels[i];
            spots.push_back({windowPixel(label.anchor), depth(label.anchor),
                             windowPixel(label.awayFrom), depth(label.awayFrom),
                             drawing.LabelSize(i)});
        }
        std::vector<QRect> boxes;
        const std::vector<QPoint> corners = PlaceLabels(spots, 6 * ratio);
        for (size_t i = 0; i < corners.size(); ++i) {
            const QSize size = spots[i].box;
            boxes.emplace_back(
                QPoint(corners[i].x(), frame.height() - corners[i].y() - size.height()), size);
        }
        return boxes;
    }

    // A box with room for the projection's rounding, a logical pixel on each side.
    QRect WithSlack(const QRect& box) const {
        const int slack = static_cast<int>(std::ceil(view.devicePixelRatio()));
        return box.adjusted(-slack, -slack, slack, slack);
    }

    // Each name's box holds the ink of a letter that the plain window's frame has not.
    void ExpectNamesIn(const std::vector<QRect>& boxes, const QImage& frame, const QImage& plain) {
        const qreal ratio = view.devicePixelRatio();
        for (size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "corner " << char('A' + i));
            const QRect box = WithSlack(boxes[i]);
            EXPECT_GE(InkPixels(frame, box) - InkPixels(plain, box), 10 * ratio * ratio);
        }
    }

    // The frame of a plain window beside this one, once `enter` has set its fields or view.
    QImage PlainFrameOf(const std::function<void(TForm1&)>& enter) {
        QImage frame;
        {
            TForm1 plain;
            TestsPointerOnly plainPointer;
            plain.GLSceneViewer1->installEventFilter(&plainPointer);
            plain.GLSceneViewer1->KeepLastFrame(true);
            ShowAndActivate(plain);
            enter(plain);
            WaitForNextFrame(*plain.GLSceneViewer1);
            frame = plain.GLSceneViewer1->LastFrame();
        }
        Form1 = &form;
        return frame;
    }
};

struct SectionModeCaseTest : SectionModeTest, testing::WithParamInterface<PanelCase> {};

// A new task shows none of its answer until the teacher asks for it; then the panel says it.
TEST_P(SectionModeCaseTest, PanelSaysWhatTheSectionIsWhenAsked) {
    const PanelCase& c = GetParam();
    Enter(form, c.points, c.cubeSize);
    for (const QLabel* label : {panel.ShapeLabel(), panel.VerticesLabel(), panel.AreaLabel()})
        EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(panel.RevealButton()->isVisible());
    Reveal();
    EXPECT_FALSE(panel.RevealButton()->isVisible());
    const std::array<std::pair<QLabel*, const char*>, 3> lines{{{panel.ShapeLabel(), c.shape},
                                                                {panel.VerticesLabel(), c.vertices},
                                                                {panel.AreaLabel(), c.area}}};
    for (const auto& [label, text] : lines) {
        EXPECT_EQ(label->text().toStdString(), text);
        EXPECT_EQ(label->accessibleName().toStdString(), text);
        EXPECT_EQ(label->isVisible(), *text != '\0');
    }
}

TEST_P(SectionModeCaseTest, OutlineIsDarkAtEveryVertexAndAlongTheSides) {
    const PanelCase& c = GetParam();
    const QImage frame = FrameOf(c);
    const Overlay marks = SectionOverlay(
        answer::SolveSection({section::ToPoints(c.points), section::SharedCube(c.cubeSize)}));
    ASSERT_EQ(!marks.outline.empty(), c.outlined);
    const size_t n = marks.outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec3f from = marks.outline[i];
        const Vec3f to = marks.outline[(i + 1) % n];
        const Vec3f middle{(from[0] + to[0]) / 2, (from[1] + to[1]) / 2, (from[2] + to[2]) / 2};
        for (const Vec3f& p : {from, middle}) {
            SCOPED_TRACE(testing::Message() << "side " << i);
            // The projection is sized in logical pixels; the frame has the screen's.
            const QPoint at =
                ToViewPixel(*form.GLCamera1, view.size(), p) * view.devicePixelRatio();
            ExpectColour(frame.pixelColor(at), kInk, 40);
        }
    }
}

// Each corner's name is written beside it, whatever the section: the box it belongs in holds
// the ink of a letter that the plain window's frame has not.
TEST_P(SectionModeCaseTest, EveryCornerIsNamedBesideIt) {
    const PanelCase& c = GetParam();
    const QImage frame = FrameOf(c);
    const QImage plain = PlainFrameOf([&](TForm1& window) { Enter(window, c.points, c.cubeSize); });
    const std::vector<QRect> boxes = LabelBoxes(
        answer::SolveSection({section::ToPoints(c.points), section::SharedCube(c.cubeSize)}),
        frame);
    ASSERT_EQ(boxes.size(), 8U);
    ExpectNamesIn(boxes, frame, plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionModeCaseTest, testing::ValuesIn(kPanelCases), CaseName());

// Where the plane misses the cube only the corners' names are added to the plain window's frame.
TEST_F(SectionModeTest, NoSectionAddsOnlyTheCornersNames) {
    const PanelCase& none = kPanelCases[3];
    ASSERT_FALSE(none.outlined);
    FrameOf(kPanelCases[0]); // an outline drawn first must leave no trace
    const QImage withPanel = FrameOf(none);
    const QImage plain =
        PlainFrameOf([&](TForm1& window) { Enter(window, none.points, none.cubeSize); });
    const std::vector<QRect> boxes = LabelBoxes(
        answer::SolveSection({section::ToPoints(none.points), section::SharedCube(none.cubeSize)}),
        withPanel);
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            differing += withPanel.pixel(x, y) != plain.pixel(x, y) &&
                         std::ranges::none_of(boxes, [&](const QRect& box) {
                             return WithSlack(box).contains(x, y);
                         });
    EXPECT_EQ(differing, 0);
}

// A view of the cube: turned about its target from the start's, and zoomed.
struct ViewCase : NamedCase {
    float pitch, turn;
    std::int32_t zoom;

    void Apply(TForm1& window) const {
        window.GLCamera1->OrbitAboutTarget(pitch, turn);
        window.SpinEdit12->SetValue(zoom);
    }
};

const ViewCase kViewCases[] = {
    {{"Start"}, 0, 0, 50}, // B and H nearly meet
    {{"Small"}, 0, 0, 15},
    // Far and turned: each edge from ABCD to EFGH is seen nearly end on.
    {{"SmallTilted"}, 30, 30, 12},
};

struct ViewCaseTest : SectionModeTest, testing::WithParamInterface<ViewCase> {};

// Corners seen close together keep their names apart, each drawn where it is placed.
TEST_P(ViewCaseTest, CornersNamesDoNotCoverEachOther) {
    const ViewCase& c = GetParam();
    c.Apply(form);
    WaitForNextFrame(view);
    const QImage frame = view.LastFrame();
    const std::vector<QRect> boxes = LabelBoxes(answer::Solve(panel.Problem()), frame);
    ASSERT_EQ(boxes.size(), 8U);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j]))
                << char('A' + i) << " and " << char('A' + j);
    ExpectNamesIn(boxes, frame, PlainFrameOf([&](TForm1& plain) { c.Apply(plain); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewCaseTest, testing::ValuesIn(kViewCases), CaseName());

// A cube of edge 2·10⁹ lies around the eye and past the far plane: it is not drawn, and its
// corners get no names, which their projections would put in the middle of the view; nor do the
// points given in its far face.
TEST_F(SectionModeTest, CornersOutOfViewAreNotNamed) {
    constexpr std::int32_t h = 1'000'000'000;
    const PanelCase huge{{"Huge"}, {{{-h, 0, 0}, {-h, 1, 0}, {-h, 0, 1}}}, 2 * h, "", "", "",
                         false};
    const QImage frame = FrameOf(huge);
    EXPECT_TRUE(frame ==
                PlainFrameOf([&](TForm1& window) { Enter(window, huge.points, huge.cubeSize); }));
}

// A name typed in the dialog, the type chosen there, and the one file that is written.
struct SaveCase : NamedCase {
    const char* typed;
    const char* nameFilter; // UTF-8
    const char* written;
    QByteArray mark; // what the format's file holds
};

const QByteArray kPdfMark = "%PDF-";
const QByteArray kSvgMark = "<svg";
const QByteArray kPngMark = "\x89PNG";
const QByteArray kTikzMark = "tikzpicture";

const SaveCase kSaveCases[] = {
    {{"SvgByExtension"}, "rez.svg", "Obrázok PDF (*.pdf)", "rez.svg", kSvgMark},
    {{"PdfByExtension"}, "rez.pdf", "Obrázok SVG (*.svg)", "rez.pdf", kPdfMark},
    {{"PngByExtension"}, "rez.png", "Obrázok PDF (*.pdf)", "rez.png", kPngMark},
    {{"TikzByExtension"}, "rez.tex", "Obrázok PDF (*.pdf)", "rez.tex", kTikzMark},
    {{"BareNamePdf"}, "rez", "Obrázok PDF (*.pdf)", "rez.pdf", kPdfMark},
    {{"BareNameSvg"}, "rez", "Obrázok SVG (*.svg)", "rez.svg", kSvgMark},
    {{"BareNamePng"}, "rez", "Obrázok PNG (*.png)", "rez.png", kPngMark},
    {{"BareNameTikz"}, "rez", "TikZ pre LaTeX (*.tex)", "rez.tex", kTikzMark},
};

struct SaveCaseTest : SectionModeTest, testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCaseTest, WritesOneFileInTheFormatOfItsExtension) {
    const SaveCase& c = GetParam();
    Enter(form, kPanelCases[0].points, kPanelCases[0].cubeSize);
    const QTemporaryDir folder;
    QStringList errors;
    const ScopedErrorPresenter presenter([&](const QString& message) { errors << message; });
    panel.AskSavePath = [&](QWidget*) {
        return SaveChoice{folder.filePath(QString::fromLatin1(c.typed)),
                          QString::fromUtf8(c.nameFilter)};
    };
    panel.SaveButton()->click();
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QString::fromLatin1(c.written)});
    QFile file(folder.filePath(QString::fromLatin1(c.written)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(c.mark));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveCaseTest, testing::ValuesIn(kSaveCases), CaseName());

// Acts on the modal windows as they open, one step each, while the code under test waits in
// them; after the last step it watches no more, since a closing window may hand the focus back
// to the one below it for a moment.
class ModalSteps : public QObject {
public:
    explicit ModalSteps(std::vector<std::function<void(QWidget&)>> steps)
        : steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == last_)
                return;
            last_ = modal;
            // Apart from this timer, which does not fire again while its handler runs: a step
            // may open the next modal window and wait in it.
            QTimer::singleShot(0, modal, [modal, step = steps_[next_++]] {
                step(*modal);
                // A step that failed leaves its window open; closed, the test goes on.
                if (testing::Test::HasFatalFailure())
                    modal->close();
            });
            if (next_ == steps_.size())
                timer_.stop();
        });
        timer_.start(10);
    }

private:
    std::vector<std::function<void(QWidget&)>> steps_;
    size_t next_ = 0;
    QWidget* last_ = nullptr;
    QTimer timer_;
};

// The save dialog with the SVG type chosen and a bare name typed, accepted.
void TypeBareNameAsSvg(QWidget& window) {
    auto* dialog = qobject_cast<QFileDialog*>(&window);
    ASSERT_NE(dialog, nullptr);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->currentIndex(), 0);
    QTest::keyClick(types, Qt::Key_Down); // as the user picks the next type
    ASSERT_EQ(types->currentText().toStdString(), "Obrázok SVG (*.svg)");
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("rez"));
    static_cast<QDialog*>(dialog)->accept(); // as the Save button does
}

// The dialog adds the chosen type's extension itself, so it asks before replacing the file of
// that name; the answer decides whether the dialog gives the path.
TEST_F(SectionModeTest, DialogAsksBeforeReplacingUnderTheAddedExtension) {
    const QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("rez.svg"));
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "keep");
        QStringList questions;
        std::vector<std::function<void(QWidget&)>> steps{
            TypeBareNameAsSvg, [&](QWidget& window) {
                auto* question = qobject_cast<QMessageBox*>(&window);
                ASSERT_NE(question, nullptr);
                questions << question->text();
                question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            }};
        if (!replace)
            steps.emplace_back([](QWidget& window) { window.close(); }); // the dialog, cancelled
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.close();
        const ModalSteps answers(std::move(steps));
        const SaveChoice choice = AskFigurePath(&form, folder.filePath(QStringLiteral("rez.pdf")));
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("rez.svg"))) << questions[0].toStdString();
        EXPECT_EQ(choice.path, replace ? existing : QString());
        if (replace) {
            EXPECT_EQ(choice.nameFilter.toStdString(), "Obrázok SVG (*.svg)");
        }
    }
}

// As plandor-rez, the window makes no figure without a plane, and the button's tooltip says why.
TEST_F(SectionModeTest, WithoutAPlaneSavingIsOffAndSaysWhy) {
    struct NoPlaneCase {
        const char* name;
        std::array<section::IntegerPoint, 3> points;
        const char* why; // UTF-8
    };
    const NoPlaneCase cases[] = {
        {"Coincident",
         {{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}},
         "Body X, Y, Z splývajú – rovina nie je určená."},
        {"Collinear",
         {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
         "Body X, Y, Z ležia na jednej priamke – rovina nie je určená."},
    };
    for (const NoPlaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(form, c.points, 4);
        EXPECT_FALSE(panel.SaveButton()->isEnabled());
        EXPECT_EQ(panel.SaveButton()->toolTip().toStdString(), c.why);
        Enter(form, kPanelCases[0].points, kPanelCases[0].cubeSize);
        EXPECT_TRUE(panel.SaveButton()->isEnabled());
        EXPECT_EQ(panel.SaveButton()->toolTip(), QString());
    }
}

TEST_F(SectionModeTest, UnwritableTargetShowsOneMessageAndWritesNothing) {
    Enter(form, kPanelCases[0].points, kPanelCases[0].cubeSize);
    const QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("subor"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + QStringLiteral("/rez.pdf");
    QStringList errors;
    const ScopedErrorPresenter presenter([&](const QString& message) { errors << message; });
    panel.AskSavePath = [&](QWidget*) { return SaveChoice{path, {}}; };
    panel.SaveButton()->click();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Súbor „%1“ sa nepodarilo zapísať: „%2“ nie je "
                                                 "priečinok.")
                                      .arg(path, blocker)});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("subor")});
}

TEST_F(SectionModeTest, CancelledDialogWritesNothing) {
    Enter(form, kPanelCases[0].points, kPanelCases[0].cubeSize);
    QStringList errors;
    const ScopedErrorPresenter presenter([&](const QString& message) { errors << message; });
    int asked = 0;
    panel.AskSavePath = [&](QWidget*) {
        ++asked;
        return SaveChoice{};
    };
    panel.SaveButton()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(errors, QStringList());
}

// A cube of edge 2·10⁹ has a regular hexagon of area 3·10¹⁸·√3, a value far wider than the
// panel: every line breaks where it must and stays whole inside the panel.
TEST_F(SectionModeTest, LongExactValuesWrapInsideThePanel) {
    constexpr std::int32_t h = 1'000'000'000;
    Enter(form, {{{h, -h, 0}, {0, h, -h}, {-h, 0, h}}}, 2 * h);
    Reveal();
    panel.layout()->activate();
    QString area = panel.AreaLabel()->text();
    EXPECT_EQ(area.remove(QChar(0x200B)).toStdString(),
              "Obsah: 3000000000000000000√3 ≈ 5196152422706631880,5823");
    EXPECT_EQ(panel.AreaLabel()->accessibleName(), area);
    for (QLabel* label : {panel.ShapeLabel(), panel.VerticesLabel(), panel.AreaLabel()}) {
        SCOPED_TRACE(label->accessibleName().toStdString());
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                               Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_GE(label->height(), needed.height());
        EXPECT_LE(label->geometry().bottom(), panel.contentsRect().bottom());
    }
}

// A pentagon whose construction finds a point on an edge's line beyond the cube: K=AB:1:3
// L=BC:3:1 M=DH on the cube of edge 4.
const std::array<section::IntegerPoint, 3> kPentagon{{{-1, -2, 2}, {2, -2, -1}, {-2, 0, -2}}};

Vec3f WorldOf(const section::Point& p) {
    return {static_cast<float>(exact::ToDouble(p.x)), static_cast<float>(exact::ToDouble(p.y)),
            static_cast<float>(exact::ToDouble(p.z))};
}

bool Outside(const section::Point& p, const section::Rational& edge) {
    const section::Rational half = edge / 2;
    return abs(p.x) > half || abs(p.y) > half || abs(p.z) > half;
}

// How many pixels of the square of side 2·radius + 1 round `at` are near `colour`.
int PixelsNear(const QImage& frame, QPoint at, int radius, QColor colour) {
    int count = 0;
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            count += frame.rect().contains(x, y) &&
                     std::abs(frame.pixelColor(x, y).red() - colour.red()) <= 40 &&
                     std::abs(frame.pixelColor(x, y).green() - colour.green()) <= 40 &&
                     std::abs(frame.pixelColor(x, y).blue() - colour.blue()) <= 40;
    return count;
}

// An auxiliary point beyond the cube gets its dot only at the step that finds it, in the
// highlight colour, and keeps it, in ink, at every later step; before, at most a line crosses
// its place.
TEST_F(SectionModeTest, AuxiliaryPointIsDottedFromItsStepOn) {
    Enter(form, kPentagon, 4);
    const answer::Answer answer = answer::Solve(panel.Problem());
    const auto& steps = std::get<construction::Constructed>(*answer.construction).steps;
    const auto found = std::ranges::find_if(steps, [&](const construction::Step& step) {
        const auto* meet = std::get_if<construction::Meet>(&step);
        return meet != nullptr && Outside(meet->point.position, answer.problem.solid->size[0]);
    });
    ASSERT_NE(found, steps.end());
    const auto step = static_cast<size_t>(found - steps.begin()) + 1;
    const qreal ratio = view.devicePixelRatio();
    const QPoint at = ToViewPixel(*form.GLCamera1, view.size(),
                                  WorldOf(std::get<construction::Meet>(*found).point.position)) *
                      ratio;
    const int radius = static_cast<int>(2 * ratio);
    const int square = (2 * radius + 1) * (2 * radius + 1);
    const QColor highlight(217, 13, 13);
    for (const size_t shown : {step - 1, step, step + 1, steps.size() + 1}) {
        SCOPED_TRACE(testing::Message() << "up to step " << shown);
        panel.ShowSteps(shown);
        WaitForNextFrame(view);
        const QImage frame = view.LastFrame();
        const int ink = PixelsNear(frame, at, radius, kInk);
        const int red = PixelsNear(frame, at, radius, highlight);
        // A name placed beside another point may cover an edge of the dot.
        if (shown < step) {
            EXPECT_LT(ink + red, square / 2);
        } else if (shown == step) {
            EXPECT_GT(red, square / 2);
        } else {
            EXPECT_GT(ink, square / 2);
        }
    }
}

// A presenter's remote steps from wherever the focus is, a point field too, whose value stays.
TEST_F(SectionModeTest, PageKeysStepFromAFocusedField) {
    Enter(form, kPentagon, 4);
    panel.WholeButton()->click();
    const size_t whole = panel.ShownSteps();
    ASSERT_GT(whole, 2U);
    TSpinEdit& field = *form.SpinEdit2;
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus(); }));
    const std::int32_t value = field.Value();
    QTest::keyClick(&field, Qt::Key_PageUp);
    EXPECT_EQ(panel.ShownSteps(), whole - 1);
    QTest::keyClick(&field, Qt::Key_PageUp);
    EXPECT_EQ(panel.ShownSteps(), whole - 2);
    QTest::keyClick(&field, Qt::Key_PageDown);
    EXPECT_EQ(panel.ShownSteps(), whole - 1);
    EXPECT_EQ(field.Value(), value);
    EXPECT_TRUE(field.hasFocus());
    // Up still steps the field, not the construction.
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.Value(), value + 1);
}

// Only the steps taken are listed; the conclusion comes with the whole construction.
int ListedRows(const QListWidget& list) {
    int listed = 0;
    for (int row = 0; row < list.count(); ++row)
        listed += !list.isRowHidden(row);
    return listed;
}

TEST_F(SectionModeTest, ButtonsStepThroughTheListedSteps) {
    Enter(form, kPentagon, 4);
    EXPECT_EQ(panel.ShownSteps(), 0U);
    QListWidget& list = *panel.StepList();
    EXPECT_EQ(ListedRows(list), 0);
    panel.WholeButton()->click();
    const size_t whole = panel.ShownSteps();
    // The steps and the conclusion.
    ASSERT_EQ(static_cast<size_t>(list.count()), whole);
    EXPECT_EQ(ListedRows(list), list.count());
    EXPECT_EQ(list.currentRow(), list.count() - 1);
    panel.FirstStepButton()->click();
    EXPECT_EQ(panel.ShownSteps(), 0U);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_FALSE(panel.PreviousStepButton()->isEnabled());
    panel.NextStepButton()->click();
    panel.NextStepButton()->click();
    EXPECT_EQ(panel.ShownSteps(), 2U);
    EXPECT_TRUE(list.item(1)->text().startsWith(QStringLiteral("2. ")));
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(ListedRows(list), 2);
    panel.PreviousStepButton()->click();
    EXPECT_EQ(list.currentRow(), 0);
    panel.WholeButton()->click();
    EXPECT_EQ(panel.ShownSteps(), whole);
    EXPECT_FALSE(panel.NextStepButton()->isEnabled());
}

void TypeTask(SectionPanel& panel, const char* text) {
    panel.TaskLine()->setText(QString::fromUtf8(text));
    QTest::keyClick(panel.TaskLine(), Qt::Key_Return);
}

// The construction's names K, L, M in place of X, Y, Z, as the task writes them.
bool NamesTheTasksPoints(const QListWidget& list) {
    QString text;
    for (int row = 0; row < list.count(); ++row)
        text += list.item(row)->text() + QLatin1Char('\n');
    static const QRegularExpression kGivenNames(QStringLiteral("\\b[XYZ]\\b"));
    return text.contains(QStringLiteral("KL")) && text.contains(QLatin1Char('M')) &&
           !text.contains(kGivenNames);
}

// The task's points land on the cube of edge 6, the smallest even one on which a third of an
// edge is whole, and keep their names until a point is typed by hand.
TEST_F(SectionModeTest, TaskFillsTheFieldsAndNamesThePoints) {
    TypeTask(panel, "K=AE L=BF:1:2 M=GH");
    EXPECT_FALSE(panel.TaskMessage()->isVisible());
    ASSERT_EQ(form.SpinEdit11->Value(), 6);
    const auto corner = [](char letter) {
        return section::CubeVertex(task::Vertex::FromLetter(letter)->Index(), 6);
    };
    const auto mix = [](const section::Point& a, const section::Point& b, section::Rational t) {
        return section::Point{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
    };
    const std::array<section::Point, 3> expected{
        mix(corner('A'), corner('E'), section::Rational(1) / 2),
        mix(corner('B'), corner('F'), section::Rational(1) / 3),
        mix(corner('G'), corner('H'), section::Rational(1) / 2)};
    for (size_t i = 0; i < 3; ++i) {
        const std::array<const section::Rational*, 3> coordinates{&expected[i].x, &expected[i].y,
                                                                  &expected[i].z};
        for (size_t axis = 0; axis < 3; ++axis)
            EXPECT_TRUE(section::Rational(form.Fields()[i * 3 + axis]->Value()) ==
                        *coordinates[axis])
                << "point " << i << " axis " << axis;
    }
    EXPECT_TRUE(NamesTheTasksPoints(*panel.StepList()));
    form.SpinEdit1->SetValue(form.SpinEdit1->Value());
    EXPECT_TRUE(NamesTheTasksPoints(*panel.StepList())) << "the same value typed again";
    form.SpinEdit1->SetValue(form.SpinEdit1->Value() + 1);
    EXPECT_FALSE(NamesTheTasksPoints(*panel.StepList()));
}

// Coordinates are read at the task's edge, the command's 4 when it names none: K lies on the
// face ABCD there. A third of BF needs an edge of 12 for whole fields, and the window says
// so; its area is the command's, for an edge three times as long.
TEST_F(SectionModeTest, TaskLineGivesTheCommandsTaskToScale) {
    TypeTask(panel, "k=[1; −2; 1], l=bf:1:2, m=gh");
    EXPECT_FALSE(panel.TaskMessage()->isVisible());
    ASSERT_EQ(form.SpinEdit11->Value(), 12);
    EXPECT_EQ(form.SpinEdit2->Value(), -6) << "K on the face ABCD, y = -12/2";
    EXPECT_TRUE(panel.TaskNote()->isVisible());
    EXPECT_EQ(panel.TaskNote()->accessibleName().toStdString(),
              "Kocka v okne má hranu 12, úloha hranu 4: dĺžky a obsah sú pre hranu 12.");
    const rez::ParsedArguments command = rez::ParseArguments({"K=[1;-2;1]", "L=BF:1:2", "M=GH"});
    ASSERT_FALSE(command.error.has_value());
    const answer::Answer inCommand = answer::Solve(command.arguments.problem);
    const answer::Answer inWindow = answer::Solve(panel.Problem());
    ASSERT_TRUE(inCommand.area && inWindow.area);
    EXPECT_EQ(inCommand.area->shape, inWindow.area->shape);
    // The squared area grows with the fourth power of the edge's ratio.
    EXPECT_TRUE(inWindow.area->squaredArea == 81 * inCommand.area->squaredArea);

    // The task's own edge, whole on it, is kept, and nothing needs saying.
    TypeTask(panel, "K=AE L=BF M=[3;3;3] kocka=6");
    EXPECT_EQ(form.SpinEdit11->Value(), 6);
    EXPECT_EQ(form.SpinEdit7->Value(), 3);
    EXPECT_FALSE(panel.TaskNote()->isVisible());

    // A task's edge need not be whole: [1/2; 0; 0] on the edge 5/2 is a fifth of it from the
    // centre, whole on the edge 10.
    TypeTask(panel, "K=AE L=BF M=[1/2;0;0] kocka=2,5");
    EXPECT_EQ(form.SpinEdit11->Value(), 10);
    EXPECT_EQ(form.SpinEdit7->Value(), 2);
    EXPECT_EQ(panel.TaskNote()->accessibleName().toStdString(),
              "Kocka v okne má hranu 10, úloha hranu 5/2: dĺžky a obsah sú pre hranu 10.");
}

// Coordinates from A: [0; 0; 2] is the midpoint of AE, [4; 2; 0] of BC and [2; 4; 4] of GH,
// which the fields of the window's cube, centred, hold as [-2; 0; 2], [2; -2; 0] and
// [0; 2; -2]; the worksheet writes them from A, as the command does.
TEST_F(SectionModeTest, TaskLineReadsCoordinatesFromA) {
    TypeTask(panel, "K=[0;0;2] L=[4;2;0] M=[2;4;4] pociatok=A");
    EXPECT_FALSE(panel.TaskMessage()->isVisible());
    ASSERT_EQ(form.SpinEdit11->Value(), 4);
    const std::array<std::int32_t, 9> centred{-2, 0, 2, 2, -2, 0, 0, 2, -2};
    for (size_t i = 0; i < centred.size(); ++i)
        EXPECT_EQ(form.Fields()[i]->Value(), centred[i]) << i;
    const rez::ParsedArguments command =
        rez::ParseArguments({"K=[0;0;2]", "L=[4;2;0]", "M=[2;4;4]", "--origin", "A"});
    ASSERT_FALSE(command.error.has_value());
    EXPECT_EQ(figure::TaskLines(panel.Problem()), figure::TaskLines(command.arguments.problem));
}

// A new size of the cube after a task takes its points with it: on the task's edges, exactly,
// the fields holding them rounded where they must.
TEST_F(SectionModeTest, CubeSizeKeepsTheTasksPointsInTheirPlaces) {
    TypeTask(panel, "K=AE L=BF:1:2 M=GH");
    ASSERT_EQ(form.SpinEdit11->Value(), 6);
    const std::array<task::GivenPoint, 3> points{*task::ReadGivenPoint("K=AE").Value(),
                                                 *task::ReadGivenPoint("L=BF:1:2").Value(),
                                                 *task::ReadGivenPoint("M=GH").Value()};
    for (const std::int32_t size : {12, 5}) {
        SCOPED_TRACE(size);
        form.SpinEdit11->SetValue(size);
        const section::Problem problem = panel.Problem();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(section::SamePoint(
                problem.points[i], task::PositionOf(points[i].place, *section::SharedCube(size))))
                << i;
            EXPECT_EQ(problem.names[i], points[i].name);
        }
        EXPECT_TRUE(NamesTheTasksPoints(*panel.StepList()));
    }
    // On the cube of 5, L = B + 1/3 (F − B) = [5/2; −5/2 + 5/3; 5/2]: the fields round it.
    EXPECT_EQ(form.SpinEdit4->Value(), 3);
    EXPECT_EQ(form.SpinEdit5->Value(), -1);
    EXPECT_EQ(panel.TaskNote()->accessibleName().toStdString(),
              "Body sú na svojich miestach na kocke s hranou 5; polia ukazujú ich súradnice "
              "zaokrúhlené.");
}

// A figure saved after a task names its points as the task does.
TEST_F(SectionModeTest, SavedFigureNamesTheTasksPoints) {
    TypeTask(panel, "K=AE L=BF:1:2 M=GH");
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rez.svg"));
    panel.AskSavePath = [&](QWidget*) { return SaveChoice{path, {}}; };
    panel.SaveButton()->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    for (const char* name : {">K<", ">L<", ">M<"})
        EXPECT_TRUE(svg.contains(name)) << name;
    for (const char* name : {">X<", ">Y<", ">Z<"})
        EXPECT_FALSE(svg.contains(name)) << name;
}

// "Uložiť obrázok…" writes what plandor-rez writes with --solution for the same task: the
// construction's lines and its steps too, byte for byte.
TEST_F(SectionModeTest, SavedFigureIsTheCommandsSolution) {
    TypeTask(panel, "K=AE L=BF:1:2 M=GH");
    ASSERT_EQ(form.SpinEdit11->Value(), 6);
    const QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("okno.svg"));
    const QString written = folder.filePath(QStringLiteral("prikaz.svg"));
    panel.AskSavePath = [&](QWidget*) { return SaveChoice{saved, {}}; };
    panel.SaveButton()->click();
    const rez::ParsedArguments command = rez::ParseArguments(
        {"K=AE", "L=BF:1:2", "M=GH", "--cube", "6", "--svg", written.toStdString(), "--solution"});
    ASSERT_FALSE(command.error) << *command.error;
    ASSERT_EQ(command.arguments.figures.size(), 1U);
    ASSERT_EQ(figure::WriteFigure(answer::Solve(command.arguments.problem),
                                  command.arguments.figure, command.arguments.figures[0].format,
                                  command.arguments.figures[0].path),
              std::nullopt);
    QFile window(saved), plandorRez(written);
    ASSERT_TRUE(window.open(QIODevice::ReadOnly));
    ASSERT_TRUE(plandorRez.open(QIODevice::ReadOnly));
    const QByteArray svg = window.readAll();
    EXPECT_TRUE(svg == plandorRez.readAll());
    // The construction's lines, in their colour, and the section's sides, in theirs.
    for (const figure::Rgb colour : {figure::kConstructionColour, figure::kSectionColour})
        EXPECT_TRUE(svg.contains(QColor(colour.red, colour.green, colour.blue).name().toLatin1()));
}

// A point inside the cube has no construction, yet the section is named as plandor-rez names
// it: K, L, M where the task gives them, the other vertices beside them, all listed.
TEST_F(SectionModeTest, PointInsideTheCubeStillNamesEveryPoint) {
    TypeTask(panel, "K=[0;0;0] L=AB M=CG");
    ASSERT_FALSE(panel.TaskMessage()->isVisible());
    const answer::Answer answer = answer::Solve(panel.Problem());
    ASSERT_EQ(answer.vertices.size(), 6U);
    const auto names = [&] {
        QStringList texts;
        for (const OverlayLabel& label : view.OverlayMarks().Marks().labels)
            texts << label.text;
        return texts;
    };
    // Before the result, the task's own points; the corners' names throughout.
    for (const char* name : {"A", "G", "K", "L", "M"})
        EXPECT_TRUE(names().contains(QLatin1String(name))) << name;
    // The whole construction names every vertex of the section.
    const auto* constructed = std::get_if<construction::Constructed>(&*answer.construction);
    ASSERT_NE(constructed, nullptr);
    panel.ShowSteps(constructed->steps.size());
    for (const answer::NamedVertex& vertex : answer.vertices)
        EXPECT_TRUE(names().contains(QString::fromStdString(vertex.name))) << vertex.name;
}

// A wrong task says why under the line and leaves every field as it was.
TEST_F(SectionModeTest, WrongTaskChangesNothingAndSaysWhy) {
    struct WrongTask {
        const char* name;
        const char* text;
        std::string message;
    };
    const WrongTask cases[] = {
        {"UnknownPlace", "K=AX L=BF M=GH",
         words::Slovak().Error(*task::ReadGivenPoint("K=AX").Error())},
        {"TwoPoints", "K=AE L=BF",
         words::Slovak().Error(*task::ThreeGivenPoints({*task::ReadGivenPoint("K=AE").Value(),
                                                        *task::ReadGivenPoint("L=BF").Value()})
                                    .Error())},
        {"OptionOfTheCommand", "K=AE --json L=BF M=GH",
         words::Slovak().Error(*task::ReadTask("K=AE --json L=BF M=GH").Error())},
        {"EdgeNotPositive", "K=AE L=BF M=GH kocka=0",
         "Úlohu nemožno zadať do polí: hrana kocky musí byť kladná."},
        {"CubeOfTheSolidNotPositive", "K=AE L=BF M=GH teleso=kocka:0",
         "Úlohu nemožno zadať do polí: hrana kocky musí byť kladná."},
        {"TooFineForTheFields", "K=AE@1/3000000000 L=BF M=GH",
         "Úlohu nemožno zadať do polí: body by na žiadnej kocke nemali celé súradnice v rozsahu "
         "polí."},
    };
    Enter(form, kPanelCases[0].points, kPanelCases[0].cubeSize);
    std::vector<std::int32_t> before;
    for (const TSpinEdit* field : form.Fields())
        before.push_back(field->Value());
    for (const WrongTask& c : cases) {
        SCOPED_TRACE(c.name);
        TypeTask(panel, c.text);
        EXPECT_TRUE(panel.TaskMessage()->isVisible());
        EXPECT_EQ(panel.TaskMessage()->accessibleName().toStdString(), c.message);
        std::vector<std::int32_t> after;
        for (const TSpinEdit* field : form.Fields())
            after.push_back(field->Value());
        EXPECT_EQ(after, before);
    }
    // The wrong part is selected in the line, after a typeset minus of one character.
    TypeTask(panel, "K=[1;−2;x] L=BF M=GH");
    EXPECT_EQ(panel.TaskLine()->selectionStart(), 8);
    EXPECT_EQ(panel.TaskLine()->selectedText().toStdString(), "x");
}

// A point in no face's plane: the list says why there is no construction, as the library
// words it, and nothing steps; "Celý postup" shows the result.
TEST_F(SectionModeTest, WithoutAConstructionTheListSaysWhy) {
    // A plane only touching the cube at F.
    const std::array<section::IntegerPoint, 3> touching{{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}};
    Enter(form, touching, 4);
    const answer::Answer answer = answer::Solve(panel.Problem());
    const auto* absent = std::get_if<construction::NotConstructible>(&*answer.construction);
    ASSERT_NE(absent, nullptr);
    ASSERT_EQ(ListedRows(*panel.StepList()), 1);
    EXPECT_EQ(panel.StepList()->item(0)->text().toStdString(),
              words::Slovak().NoConstruction(*absent));
    EXPECT_FALSE(panel.StepList()->isRowHidden(0));
    for (const QPushButton* button :
         {panel.FirstStepButton(), panel.PreviousStepButton(), panel.NextStepButton()})
        EXPECT_FALSE(button->isEnabled()) << button->accessibleName().toStdString();
    QTest::keyClick(form.SpinEdit1, Qt::Key_PageUp);
    EXPECT_EQ(panel.ShownSteps(), 0U);
    EXPECT_FALSE(panel.ResultShown());
    panel.WholeButton()->click();
    EXPECT_TRUE(panel.ResultShown());
    EXPECT_EQ(panel.ShownSteps(), 0U);
    EXPECT_FALSE(panel.WholeButton()->isEnabled());
}

TEST_F(SectionModeTest, NewControlsHaveSlovakAccessibleNames) {
    const std::pair<QWidget*, const char*> controls[] = {
        {panel.FirstStepButton(), "Od začiatku"},
        {panel.PreviousStepButton(), "Predchádzajúci krok"},
        {panel.NextStepButton(), "Nasledujúci krok"},
        {panel.WholeButton(), "Celý postup"},
        {panel.TaskLine(), "Úloha"},
        {panel.StepList(), "Postup konštrukcie"},
    };
    for (const auto& [control, name] : controls)
        EXPECT_EQ(control->accessibleName().toStdString(), name);
}

} // namespace
} // namespace plandor
