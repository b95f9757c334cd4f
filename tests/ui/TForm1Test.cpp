/*
 * Checks the main window as a whole: its start-up state, its layout, and the way from a field to
 * the scene. A field's text changes by typing or SetValue, its OnChange handler runs before the
 * call returns, and the scene objects can be read at once, so hardly any test has to wait for
 * events. Later tests replace handlers with throwing ones to follow an exception to the error
 * presenter, and one makes two windows to separate a window's own scene from the one the global
 * Form1 names.
 */
#include "ui/TForm1.h"
#include "feedback/ErrorBox.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"
#include "support/ShownForm.h"
#include "ui/TSpinEdit.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plandor {
namespace {

struct FormTest : ShownFormTest {
    // Selecting all first makes the first character replace the old text. OnChange runs once per
    // character, so a text of several characters passes through its intermediate values.
    void Type(TSpinEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

TEST_F(FormTest, StartsWithTheStartUpTextsAndNothingComputed) {
    // In field order: nine point coordinates, the patch size, the cube size and the zoom.
    const QStringList expected{"0", "0", "0", "0", "0", "0", "0", "0", "0", "5", "4", "50"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(form.Fields()[static_cast<size_t>(i)]->text(), expected[i]) << i + 1;
    // The nodes still have their default values, since no handler has run yet; setting the
    // start-up texts must not compute a patch.
    EXPECT_EQ(form.GLPolygon2->Nodes(), std::vector<Vec3f>(6));
    EXPECT_EQ(form.GLPolygon1->Nodes(), std::vector<Vec3f>(3));
    EXPECT_EQ(form.GLCube1->Scale(), (Vec4f{4, 4, 4, 0}));
    EXPECT_EQ(form.GLCamera1->FocalLength(), 50);
    EXPECT_EQ(form.SpinEdit12->MinValue(), 1);
    EXPECT_EQ(form.SpinEdit12->MaxValue(), 1000);
    EXPECT_EQ(Form1, &form);
}

TEST_F(FormTest, WithoutAWindowManagerTheClientAreaHasTheStartUpPlaceAndSize) {
    QTest::qWait(100); // room for a late fit, which a window without a frame must not get
    EXPECT_EQ(form.frameGeometry(), form.geometry());
    EXPECT_EQ(form.geometry(), QRect(192, 114, 1088, 750));
}

TEST_F(FormTest, ControlsStandRightOfTheViewInTabOrderWithoutOverlapping) {
    EXPECT_EQ(form.ViewerContainer()->geometry(), QRect(0, 0, 985, 713));
    QWidget& content = *form.ScrollArea()->widget();
    std::vector<QWidget*> controls(form.Fields().begin(), form.Fields().end());
    for (QLabel* label : form.findChildren<QLabel*>())
        controls.push_back(label);
    // Fields and labels are compared in the coordinates of the scrolled content, whatever their
    // direct parents are.
    const auto place = [&](const QWidget* c) {
        return QRect(c->mapTo(&content, QPoint()), c->size());
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        const std::string name = controls[i]->objectName().toStdString();
        // The view covers the columns 0 to 984, so 985 is the first one free.
        EXPECT_GE(place(controls[i]).left(), 985) << name;
        EXPECT_TRUE(content.rect().contains(place(controls[i]))) << name;
        // Going only up to i compares each pair once and leaves out a control with itself.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(place(controls[i]).intersects(place(controls[j])))
                << name << " " << controls[j]->objectName().toStdString();
    }
    // Tab goes down the column.
    for (size_t i = 1; i < form.Fields().size(); ++i)
        EXPECT_LT(form.Fields()[i - 1]->y(), form.Fields()[i]->y()) << i;
}

TEST_F(FormTest, CaptionsReadInSlovakAndFitTheirPlaces) {
    EXPECT_EQ(form.Label14->text(), QString::fromUtf8("Veľkosť kocky"));
    EXPECT_EQ(form.Label15->text(), QString::fromUtf8("Priblíženie (Zoom)"));
    EXPECT_EQ(form.windowTitle(), "Plandor");
    // Every caption fits its width in the window font.
    for (QLabel* label : form.findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString() << " " << label->font().family().toStdString();
}

TEST_F(FormTest, ScrollBarsOnlyWhenTheClientAreaIsTooSmall) {
    EXPECT_FALSE(form.ScrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form.ScrollArea()->verticalScrollBar()->isVisible());
    form.resize(600, 400);
    // The resize takes effect through events, so the scroll bars are read after the event loop has
    // run for a moment.
    QTest::qWait(50);
    EXPECT_TRUE(form.ScrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form.ScrollArea()->verticalScrollBar()->isVisible());
    // The content and the view keep their full size; a smaller window scrolls them and does not
    // squeeze them.
    EXPECT_EQ(form.ScrollArea()->widget()->size(), QSize(1076, 713));
    EXPECT_EQ(form.ViewerContainer()->size(), QSize(985, 713));
}

TEST_F(FormTest, TheFirstFieldHasTheFocusWithItsTextSelected) {
    EXPECT_EQ(QApplication::focusWidget(), form.SpinEdit1);
    EXPECT_EQ(form.SpinEdit1->selectedText(), "0");
}

// Each patch node is a point moved away from another by the patch size times their difference.
// With points (0,0,0), (1,0,0), (0,1,0) and size 5, the third node is (1,0,0) + 5 * (1,-1,0) =
// (6,-5,0). Setting the size to 1 gives (2,-1,0).
TEST_F(FormTest, TypingAPointCoordinateMovesItsMarkerNodeAndThePatch) {
    Type(form.SpinEdit4, "1");
    Type(form.SpinEdit8, "1");
    EXPECT_EQ(form.GLSphere2->Position(), (Vec4f{1, 0, 0, 1}));
    EXPECT_EQ(form.GLSphere3->Position(), (Vec4f{0, 1, 0, 1}));
    EXPECT_EQ(form.GLPolygon1->Nodes(), (std::vector<Vec3f>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(
        form.GLPolygon2->Nodes(),
        (std::vector<Vec3f>{{-5, 0, 0}, {0, -5, 0}, {6, -5, 0}, {6, 0, 0}, {0, 6, 0}, {-5, 6, 0}}));
    Type(form.SpinEdit10, "1");
    EXPECT_EQ(form.GLPolygon2->Nodes()[2], (Vec3f{2, -1, 0}));
}

TEST_F(FormTest, APointHandlerChangesOnlyItsOneCoordinate) {
    form.SpinEdit5->SetValue(7);
    form.SpinEdit6->SetValue(-3);
    form.SpinEdit4->SetValue(2);
    EXPECT_EQ(form.GLSphere2->Position(), (Vec4f{2, 7, -3, 1}));
    EXPECT_EQ(form.GLPolygon1->Nodes()[1], (Vec3f{2, 7, -3}));
    EXPECT_EQ(form.GLSphere1->Position(), (Vec4f{0, 0, 0, 1}));
    // The first point is at the origin and the size is 5, so this node is the second point plus
    // five times itself: 6 * (2, 7, -3).
    EXPECT_EQ(form.GLPolygon2->Nodes()[3], (Vec3f{12, 42, -18}));
}

TEST_F(FormTest, ABigValueReachesTheSceneAsTheNearestSingle) {
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. It lies halfway between
    // two floats and rounds to the even one, 16777216.
    form.SpinEdit7->SetValue(16777217);
    EXPECT_EQ(form.GLSphere3->Position().x, 16777216.0f);
}

TEST_F(FormTest, TheCubeSizeScalesBothCubes) {
    // A negative size is passed on with its sign, neither bounded nor made positive.
    form.SpinEdit11->SetValue(-3);
    EXPECT_EQ(form.GLCube1->Scale(), (Vec4f{-3, -3, -3, 0}));
    EXPECT_EQ(form.GLCube2->Scale(), (Vec4f{-3, -3, -3, 0}));
    EXPECT_EQ(form.GLPolygon2->Nodes(), std::vector<Vec3f>(6));
}

TEST_F(FormTest, AnExceptionFromAHandlerReachesTheErrorBoxAndTheProgramGoesOn) {
    QStringList shown;
    const ScopedErrorPresenter presenter([&](const QString& m) { shown << m; });
    form.SpinEdit1->OnChange = [](TSpinEdit&) { throw std::runtime_error("kaput"); };
    // One character over a selected text is one change, so the handler throws once and one message
    // is expected.
    Type(form.SpinEdit1, "3");
    EXPECT_EQ(shown, QStringList{"kaput"});
    Type(form.SpinEdit2, "4");
    EXPECT_EQ(form.GLSphere1->Position().y, 4);
}

// A nested handler's failure (the patch recomputed inside a point handler) ends the point
// handler without crossing Qt's signal dispatch, and is shown once.
TEST_F(FormTest, AFailingNestedHandlerEndsItsCallerAndIsShownOnce) {
    QStringList shown;
    const ScopedErrorPresenter presenter([&](const QString& m) { shown << m; });
    form.SpinEdit10->OnChange = [](TSpinEdit&) { throw std::runtime_error("patch"); };
    form.SpinEdit12->OnChange = [&](TSpinEdit&) {
        // The text becomes 7 before the handler throws, and it keeps that value although the
        // handler failed.
        form.SpinEdit10->SetValue(7);
        form.SpinEdit11->SetValue(9); // never reached
    };
    // Returns normally: the exception ends the outer handler but does not come out of this
    // SetValue.
    form.SpinEdit12->SetValue(60);
    EXPECT_EQ(shown, QStringList{"patch"});
    EXPECT_EQ(form.SpinEdit10->text(), "7");
    EXPECT_EQ(form.SpinEdit11->text(), "4");
}

// A plain TEST without the fixture, so that no third window takes part in what Form1 names.
TEST(TwoFormsTest, EachPointHandlerChangesItsOwnWindowsPatch) {
    TForm1 first;
    {
        TForm1 second;
        EXPECT_EQ(Form1, &second);
        // Form1 names the second window at this moment, so a handler that went through the global
        // would change the wrong patch.
        first.SpinEdit4->SetValue(1);
        first.SpinEdit8->SetValue(1);
        EXPECT_NE(first.GLPolygon2->Nodes(), std::vector<Vec3f>(6));
        EXPECT_EQ(second.GLPolygon2->Nodes(), std::vector<Vec3f>(6));
    }
    // The first window is still alive here, yet Form1 does not go back to it.
    EXPECT_EQ(Form1, nullptr) << "cleared with the window it named";
}

} // namespace
} // namespace plandor
