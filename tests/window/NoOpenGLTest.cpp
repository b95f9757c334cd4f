// The window on a machine where the 3D view's OpenGL surface cannot be made.
#include "feedback/ErrorBox.h"
#include "render/GLSceneViewer.h"
#include "scene/GLPolygon.h"
#include "support/ViewPixels.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace plandor {
namespace {

const QString kReport = QStringLiteral(
    "Failed to create RenderingContext.\n"
    "3D zobrazenie potrebuje OpenGL 1.1. Skúste aktualizovať ovládač grafickej karty alebo "
    "spustiť program priamo na počítači, nie cez vzdialené pripojenie.");

const QColor kWindowColour(40, 60, 80);

// Counts the exposes that the window system sends the view.
struct ExposeCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Expose;
        return false;
    }
};

struct NoOpenGLTest : testing::Test {
    QStringList shown;
    const ScopedErrorPresenter presenter{[this](const QString& message) { shown << message; }};
    const QPalette originalPalette = QGuiApplication::palette();
    TForm1 form;
    TGLSceneViewer& view = *form.GLSceneViewer1;
    int tries = 0;

    void SetUp() override {
        QPalette palette = originalPalette;
        palette.setColor(QPalette::Window, kWindowColour);
        QGuiApplication::setPalette(palette);
        view.OnCreateSurface = [this] {
            ++tries;
            throw std::runtime_error("Failed to create RenderingContext.");
        };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
        Settle();
    }
    void TearDown() override { QGuiApplication::setPalette(originalPalette); }

    void Settle() { QTest::qWait(150); }

    // Lays another window over the view and takes it away again, as a dialog or a
    // window dragged across it does: the view is exposed anew each time.
    void CoverAndUncover(int times) {
        for (int i = 0; i < times; ++i) {
            QWidget cover;
            cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            cover.setGeometry(QRect(view.mapToGlobal(QPoint(100, 100)), QSize(300, 200)));
            cover.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
            cover.hide();
            Settle();
        }
    }

    // The view's pixels as they are on the screen.
    QImage ViewOnScreen() const {
        const QPoint topLeft = view.mapToGlobal(QPoint(0, 0));
        return view.screen()
            ->grabWindow(0, topLeft.x(), topLeft.y(), view.width(), view.height())
            .toImage();
    }

    void ExpectWindowColourAllOver() const {
        const QImage shot = ViewOnScreen();
        for (const QPoint p : {QPoint(2, 2), QPoint(shot.width() - 3, shot.height() - 3),
                               QPoint(150, 150), QPoint(492, 356), QPoint(880, 650)})
            ExpectColour(shot.pixelColor(p), kWindowColour, 0);
    }
};

TEST_F(NoOpenGLTest, TheFailureIsReportedOnceWithAdviceWhateverIsPaintedAfter) {
    ExposeCounter exposes;
    view.installEventFilter(&exposes);
    CoverAndUncover(3);
    for (int i = 0; i < 3; ++i) {
        view.requestUpdate();
        Settle();
    }
    view.removeEventFilter(&exposes);
    EXPECT_GE(exposes.count, 3);
    EXPECT_EQ(shown, QStringList{kReport});
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(view.FrameCount(), 0);
}

TEST_F(NoOpenGLTest, TheViewShowsTheWindowColourAlsoAfterBeingCovered) {
    ExpectWindowColourAllOver();
    CoverAndUncover(1);
    ExpectWindowColourAllOver();
}

struct Change {
    const char* name;
    std::function<void(TForm1&)> make;
};

TEST_F(NoOpenGLTest, EachChangeTriesOnceMoreWithoutReportingAgain) {
    const Change changes[] = {
        {"a point's field", [](TForm1& f) { f.SpinEdit1->SetValue(3); }},
        {"the zoom field", [](TForm1& f) { f.SpinEdit12->SetValue(60); }},
        {"a resize",
         [](TForm1& f) {
             f.findChild<QWidget*>(QStringLiteral("GLSceneViewer1"))->resize(900, 700);
         }},
    };
    for (const Change& change : changes) {
        const int before = tries;
        change.make(form);
        Settle();
        EXPECT_EQ(tries, before + 1) << change.name;
        EXPECT_EQ(shown.size(), 1) << change.name;
    }
    ExpectWindowColourAllOver();
}

TEST_F(NoOpenGLTest, TheFieldsKeepWorkingAndTheWindowCloses) {
    form.SpinEdit1->setFocus();
    QTest::keyClick(form.SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.SpinEdit1, "7");
    EXPECT_EQ(form.SpinEdit1->Value(), 7);
    EXPECT_EQ(form.GLPolygon1->Nodes()[0].x, 7);
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(NoOpenGLTest, OnceOpenGLCanStartAChangeDrawsTheScene) {
    view.OnCreateSurface = nullptr;
    view.KeepLastFrame(true);
    form.SpinEdit2->SetValue(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.FrameCount() > 0; }));
    ExpectColour(view.LastFrame().pixelColor(2, 2), kWindowColour, 0);
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
} // namespace plandor
