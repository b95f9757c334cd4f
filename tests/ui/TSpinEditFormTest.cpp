/*
 * Tests the fields inside the real main window, where their own handlers move the markers, the
 * patch and the camera. Input is sent as key and mouse events to the focused field, and the effect
 * is read from the scene or from the field's text. Entering with TabFocusReason selects the text,
 * which is why the next key replaces or deletes all of it. Where the number of changes matters, a
 * counter is wrapped round the handler, after any setup whose changes must not be counted.
 */
#include "feedback/Beep.h"
#include "scene/GLCamera.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"
#include "scene/PlanePatch.h"
#include "support/ShownForm.h"
#include "ui/SpinArrow.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace plandor {
namespace {

// The fields as they work in the main window, with its handlers.
struct FormFieldTest : ShownFormTest {
    // Declared before the sound, whose callback writes to it; members are destroyed in reverse
    // order, so the callback is gone before the counter is.
    int beeps = 0;
    const ScopedBeepSound sound{[this] { ++beeps; }};

    // Counts the changes of a field, running its handler as before.
    void CountChanges(TSpinEdit& field) {
        changes_ = 0;
        // The capture copies the present handler before the assignment replaces it. Calling this
        // twice on a field would wrap the wrapper and count each change twice.
        field.OnChange = [this, handler = field.OnChange](TSpinEdit& sender) {
            ++changes_;
            handler(sender);
        };
    }
    int Changes() const { return changes_; }

private:
    int changes_ = 0;
};

TEST_F(FormFieldTest, TypingPastingAndSteppingACoordinateMoveItsMarkerAndThePatch) {
    ASSERT_TRUE(form.SpinEdit1->hasFocus());
    QTest::keyClicks(form.SpinEdit1, "12"); // the selected "0" is replaced
    EXPECT_EQ(form.GLSphere1->Position(), (Vec4f{12, 0, 0, 1}));

    // A dollar sign starts a hexadecimal number: $1A is 26.
    QApplication::clipboard()->setText("$1A");
    form.SpinEdit2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.SpinEdit2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.GLSphere1->Position(), (Vec4f{12, 26, 0, 1}));

    form.SpinEdit3->setFocus(Qt::TabFocusReason);
    // One step down from 0 gives -1; the two clicks on the up arrow then lead through 0 to 1.
    QTest::keyClick(form.SpinEdit3, Qt::Key_Down);
    EXPECT_EQ(form.GLSphere1->Position(), (Vec4f{12, 26, -1, 1}));
    QTest::mouseClick(&form.SpinEdit3->UpArrow(), Qt::LeftButton, {}, QPoint(7, 4));
    QTest::mouseClick(&form.SpinEdit3->UpArrow(), Qt::LeftButton, {}, QPoint(7, 4));
    EXPECT_EQ(form.GLSphere1->Position(), (Vec4f{12, 26, 1, 1}));

    const Vec3f p1{12, 26, 1};
    EXPECT_EQ(form.GLPolygon1->Nodes()[0], p1);
    // The 5 is the start-up value of the patch size field, which this test leaves alone.
    const auto patch = PlanePatchNodes({p1, Vec3f{}, Vec3f{}}, 5);
    EXPECT_EQ(form.GLPolygon2->Nodes(), std::vector<Vec3f>(patch.begin(), patch.end()));
}

// An empty text and a lone minus are no numbers and read as MinValue, here 0. The marker therefore
// stays at 0 until the 7 completes the number.
TEST_F(FormFieldTest, ClearingACoordinateReadsZeroAndAMinusThenSevenReadsMinusSeven) {
    form.SpinEdit4->SetValue(3);
    form.SpinEdit4->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.SpinEdit4, Qt::Key_Delete);
    EXPECT_EQ(form.GLSphere2->Position().x, 0);
    QTest::keyClicks(form.SpinEdit4, "-");
    EXPECT_EQ(form.GLSphere2->Position().x, 0);
    QTest::keyClicks(form.SpinEdit4, "7");
    EXPECT_EQ(form.GLSphere2->Position().x, -7);
}

TEST_F(FormFieldTest, TheZoomFieldReadsWhatIsTypedAndIsClampedOnLeaving) {
    TSpinEdit& zoom = *form.SpinEdit12;
    CountChanges(zoom);
    zoom.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&zoom, "5000");
    EXPECT_EQ(zoom.Value(), 5000);
    // One change per key: 5, 50, 500, 5000. The value above the maximum of 1000 is left alone
    // while the user is still typing.
    EXPECT_EQ(Changes(), 4);
    // Tab from the last field goes round to the first. Leaving clamps 5000 to 1000, which is the
    // fifth change and brings the camera back within the bounds.
    QTest::keyClick(&zoom, Qt::Key_Tab);
    EXPECT_TRUE(form.SpinEdit1->hasFocus());
    EXPECT_EQ(zoom.text(), "1000");
    EXPECT_EQ(Changes(), 5);
    EXPECT_EQ(form.GLCamera1->FocalLength(), 1000);
}

TEST_F(FormFieldTest, AClearedZoomFieldReadsOneAndStaysEmptyAfterLeaving) {
    TSpinEdit& zoom = *form.SpinEdit12;
    zoom.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&zoom, Qt::Key_Backspace);
    EXPECT_EQ(zoom.Value(), 1);
    EXPECT_EQ(form.GLCamera1->FocalLength(), 1);
    form.SpinEdit1->setFocus(Qt::TabFocusReason);
    // Clamping on leaving concerns numbers outside the bounds; a text that is no number stays as
    // it is.
    EXPECT_EQ(zoom.text(), "");
    QTest::keyClick(&zoom, Qt::Key_Up); // a step from no number starts at MinValue
    EXPECT_EQ(zoom.text(), "2");
}

TEST_F(FormFieldTest, SteppingTheZoomFieldAtItsBoundsRunsNoHandler) {
    TSpinEdit& zoom = *form.SpinEdit12;
    // Set before the counting starts, so that this change is not counted.
    zoom.SetValue(1000);
    CountChanges(zoom);
    zoom.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&zoom, Qt::Key_Up);
    QTest::mouseClick(&zoom.UpArrow(), Qt::LeftButton, {}, QPoint(7, 4));
    EXPECT_EQ(zoom.text(), "1000");
    EXPECT_EQ(Changes(), 0);
}

TEST_F(FormFieldTest, TabAndShiftTabGoRoundTheTwelveFields) {
    const auto& fields = form.Fields();
    // The remainder brings the twelfth Tab back to index 0, the field where the round began.
    for (size_t i = 1; i <= fields.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), fields[i % fields.size()]) << i;
        EXPECT_EQ(fields[i % fields.size()]->selectedText(), fields[i % fields.size()]->text());
    }
    // The focus is on the first field again, so one step back must reach the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), fields.back());
}

TEST_F(FormFieldTest, EnterBeepsAndChangesNothing) {
    CountChanges(*form.SpinEdit1);
    QTest::keyClick(form.SpinEdit1, Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(Changes(), 0);
    EXPECT_EQ(form.SpinEdit1->text(), "0");
}

TEST_F(FormFieldTest, AWheelOverAFieldDoesNotStepThatField) {
    TSpinEdit& field = *form.SpinEdit1;
    // The event needs the same spot twice, in local and in global coordinates; an angle of 120 is
    // one notch of a common wheel.
    const QPoint at = field.mapTo(&form, QPoint(20, 11));
    QWheelEvent wheel(at, form.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&field, &wheel);
    EXPECT_EQ(field.text(), "0");
}

TEST_F(FormFieldTest, TheUpKeyDoesNotScrollTheWindow) {
    // A window this small has scroll bars, so a key the field did not keep could move the content.
    form.resize(600, 400);
    QTest::qWait(50);
    form.SpinEdit1->setFocus(Qt::TabFocusReason);
    // Two steps down and one up leave -1. If the scroll area took the keys as well, the content
    // would end up shifted and the field would no longer stand at 32.
    QTest::keyClick(form.SpinEdit1, Qt::Key_Down);
    QTest::keyClick(form.SpinEdit1, Qt::Key_Down);
    QTest::keyClick(form.SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(form.SpinEdit1->text(), "-1");
    EXPECT_EQ(form.SpinEdit1->mapTo(&form, QPoint()).y(), 32);
}

TEST_F(FormFieldTest, ClosingTheWindowIsNoLeavingOfTheField) {
    // A window of its own, since the test destroys it. The text is out of bounds on purpose: a
    // real leaving would clamp it and run the handler.
    auto window = std::make_unique<TForm1>();
    ShowAndActivate(*window);
    window->SpinEdit12->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(window->SpinEdit12, "5000");
    int changes = 0;
    // Replaced after the typing, so the count covers closing and destroying alone.
    window->SpinEdit12->OnChange = [&](TSpinEdit&) { ++changes; };
    window->close();
    window.reset();
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace plandor
