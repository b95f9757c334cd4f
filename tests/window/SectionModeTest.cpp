#include "sectionview/SectionPanel.h"

#include "feedback/ErrorBox.h"
#include "render/OverlayDrawing.h"
#include "support/PanelCases.h"
#include "support/ShownForm.h"
#include "support/ViewPixels.h"
#include "ui/TSpinEdit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// The window as `plandor --rez` shows it, its frames kept.
struct SectionModeTest : ShownFormTest {
    SectionPanel& panel = *new SectionPanel(form);

    void SetUp() override {
        view.KeepLastFrame(true);
        ShownFormTest::SetUp();
    }

    QImage FrameOf(const PanelCase& c) {
        Enter(form, c.points, c.cubeSize);
        WaitForNextFrame(view);
        return view.LastFrame();
    }

    // The same scene's frame in a plain window, beside this one.
    QImage PlainFrameOf(const PanelCase& c) {
        QImage frame;
        {
            TForm1 plain;
            TestsPointerOnly plainPointer;
            plain.GLSceneViewer1->installEventFilter(&plainPointer);
            plain.GLSceneViewer1->KeepLastFrame(true);
            ShowAndActivate(plain);
            Enter(plain, c.points, c.cubeSize);
            WaitForNextFrame(*plain.GLSceneViewer1);
            frame = plain.GLSceneViewer1->LastFrame();
        }
        Form1 = &form;
        return frame;
    }
};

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

struct SectionModeCaseTest : SectionModeTest, testing::WithParamInterface<PanelCase> {};

TEST_P(SectionModeCaseTest, PanelSaysWhatTheSectionIs) {
    const PanelCase& c = GetParam();
    Enter(form, c.points, c.cubeSize);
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
    const Overlay marks = SectionOverlay(answer::Solve({c.points, c.cubeSize}));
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

INSTANTIATE_TEST_SUITE_P(Cases, SectionModeCaseTest, testing::ValuesIn(kPanelCases), CaseName());

// Where there is no polygon the frame is the plain window's, pixel for pixel.
TEST_F(SectionModeTest, NoOutlineLeavesThePlainFrame) {
    const PanelCase& none = kPanelCases[3];
    ASSERT_FALSE(none.outlined);
    FrameOf(kPanelCases[0]); // an outline drawn first must leave no trace
    const QImage withPanel = FrameOf(none);
    EXPECT_TRUE(withPanel == PlainFrameOf(none));
}

// Each corner's name is written beside it: the box it belongs in holds the ink of a letter that
// the plain window's frame has not.
TEST_F(SectionModeTest, EveryCornerIsNamedBesideIt) {
    const PanelCase& hexagon = kPanelCases[0];
    const QImage frame = FrameOf(hexagon);
    const QImage plain = PlainFrameOf(hexagon);
    const qreal ratio = view.devicePixelRatio();
    const OverlayDrawing drawing(SectionOverlay(answer::Solve({hexagon.points, hexagon.cubeSize})),
                                 ratio);
    const std::vector<OverlayLabel>& labels = drawing.Marks().labels;
    ASSERT_EQ(labels.size(), 8U);
    // Window pixels with y up, as the labels are placed.
    const auto windowPixel = [&](const Vec3f& p) {
        const QPointF at = QPointF(ToViewPixel(*form.GLCamera1, view.size(), p)) * ratio;
        return QPointF(at.x(), frame.height() - at.y());
    };
    // Only the order counts: the distance in front of the camera.
    const auto depth = [&](const Vec3f& p) {
        return -form.GLCamera1->ViewMatrix().TransformPoint(p).z;
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].text.toStdString());
        const QSize size = drawing.LabelSize(i);
        const QPoint corner = LabelCorner(windowPixel(labels[i].anchor), depth(labels[i].anchor),
                                          windowPixel(labels[i].awayFrom),
                                          depth(labels[i].awayFrom), size, 6 * ratio);
        // In the frame's rows, from the top, one pixel of slack for the projection's rounding.
        const QRect box =
            QRect(QPoint(corner.x(), frame.height() - corner.y() - size.height()), size)
                .adjusted(-1, -1, 1, 1);
        EXPECT_GE(InkPixels(frame, box) - InkPixels(plain, box), 10 * ratio * ratio);
    }
}

TEST_F(SectionModeTest, SavesEveryFormatAsAReadableFile) {
    Enter(form, kPanelCases[0].points, kPanelCases[0].cubeSize);
    const QTemporaryDir folder;
    QStringList errors;
    const ScopedErrorPresenter presenter([&](const QString& message) { errors << message; });
    for (const char* name : {"rez.svg", "rez.pdf", "rez.png", "rez.tex"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        panel.AskSavePath = [&](QWidget*) { return path; };
        panel.SaveButton()->click();
        EXPECT_GT(QFileInfo(path).size(), 0) << name;
    }
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(SectionModeTest, UnwritableTargetShowsOneMessageAndWritesNothing) {
    const QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("subor"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + QStringLiteral("/rez.pdf");
    QStringList errors;
    const ScopedErrorPresenter presenter([&](const QString& message) { errors << message; });
    panel.AskSavePath = [&](QWidget*) { return path; };
    panel.SaveButton()->click();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Súbor „%1“ sa nepodarilo zapísať: „%2“ nie je "
                                                 "priečinok.")
                                      .arg(path, blocker)});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("subor")});
}

TEST_F(SectionModeTest, CancelledDialogWritesNothing) {
    QStringList errors;
    const ScopedErrorPresenter presenter([&](const QString& message) { errors << message; });
    int asked = 0;
    panel.AskSavePath = [&](QWidget*) {
        ++asked;
        return QString();
    };
    panel.SaveButton()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(errors, QStringList());
}

} // namespace
} // namespace plandor
