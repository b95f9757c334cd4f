/*
 * Tests the number field by itself, in a bare window with a second field for the focus to go to.
 * The fixture records the text seen by each OnChange and counts the beeps; the tests then compare
 * the whole record, so a change too many fails as surely as a missing one. The groups go from
 * reading and writing through editing, filtering and stepping to focus, arrows and look. Reading,
 * writing, stepping and leaving each treat the bounds in their own way, and the tables of cases
 * pin down the differences.
 */
#include "ui/TSpinEdit.h"
#include "feedback/Beep.h"
#include "support/NamedCase.h"
#include "support/ShownForm.h"
#include "ui/SpinArrow.h"
#include "ui/WindowFont.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace plandor {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A window with two fields, so that the focus has somewhere to go. Counts the first field's
// changes (and what its handler read) and the beeps.
struct FieldTest : testing::Test {
    QWidget window;
    // Both fields belong to the window as their parent, which deletes them; the fixture must not.
    TSpinEdit* field = new TSpinEdit(&window);
    TSpinEdit* other = new TSpinEdit(&window);
    QStringList seen; // the text each OnChange saw
    // Stands before the sound so that it outlives the callback that counts into it.
    int beeps = 0;
    const ScopedBeepSound sound{[this] { ++beeps; }};

    // The fields get the size they have in the main window, 81 by 22; the pixel and arrow
    // positions tested further down depend on it.
    FieldTest() {
        field->setGeometry(10, 10, 81, 22);
        other->setGeometry(10, 50, 81, 22);
        window.resize(120, 90);
        window.setFont(WindowFont());
        field->OnChange = [this](TSpinEdit& sender) { seen << sender.text(); };
    }

    // Equal limits mean a field without bounds, whatever their value, but the minimum still counts
    // as the value read from a text that is no number.
    void Bound(std::int32_t min, std::int32_t max) {
        field->SetMaxValue(max);
        field->SetMinValue(min);
    }
    // The qualified name is needed: inside the class the plain one would find this method, which
    // takes no argument.
    void ShowAndActivate() { plandor::ShowAndActivate(window); }
    // Entering by Tab also selects the whole text, so characters typed next replace it. A failed
    // ASSERT here leaves this helper, not the calling test.
    void ShowAndFocus() {
        ShowAndActivate();
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(field->hasFocus());
    }
    // Sets the text without counting it as one of the changes under test.
    void Start(const QString& text) {
        field->setText(text);
        seen.clear();
    }
};

// ---- Reading -----------------------------------------------------------------------------

struct ReadCase : NamedCase {
    // UTF-16, so that the cases can hold letters and digits outside ASCII.
    const char16_t* text;
    std::optional<std::int32_t> number; // empty: no number
};

// Joins the fixture with the parameter interface; the fixture itself stays usable by plain TEST_F
// tests.
class FieldReadTest : public FieldTest, public testing::WithParamInterface<ReadCase> {};

// Reads one text under three pairs of limits. An empty text gives 0, 1 and -7, the minimum in each
// case, while 5000 gives 5000 three times.
TEST_P(FieldReadTest, ReadsTheNumberOrMinValueAndNeverChangesTheField) {
    const QString text = QString::fromUtf16(GetParam().text);
    Start(text);
    struct Bounds {
        std::int32_t min, max;
    };
    // The first and the last pair leave the field unbounded; -7 shows that the fallback is the
    // minimum and not simply 0.
    for (const Bounds b : {Bounds{0, 0}, Bounds{1, 1000}, Bounds{-7, -7}}) {
        Bound(b.min, b.max);
        // Reading never clamps: a bounded field reads 5000 as 5000.
        EXPECT_EQ(field->Value(), GetParam().number.value_or(b.min)) << b.min << ".." << b.max;
    }
    EXPECT_EQ(field->text(), text);
    EXPECT_TRUE(seen.isEmpty());
}

// Decimal texts must fit the signed range, so 2147483648 is no number. Hexadecimal ones may use
// all 32 bits and are taken as two's complement: $FFFFFFFF is -1. Blanks are accepted before a
// number but not after it, and digits of other scripts do not count.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldReadTest,
    testing::Values(
        ReadCase{"Zero", u"0", 0}, ReadCase{"LeadingZeros", u"007", 7},
        ReadCase{"DecimalMax", u"2147483647", kMax}, ReadCase{"DecimalMin", u"-2147483648", kMin},
        ReadCase{"OverflowByOne", u"2147483648", std::nullopt},
        ReadCase{"UnderflowByOne", u"-2147483649", std::nullopt},
        ReadCase{"HexAllOnes", u"$FFFFFFFF", -1}, ReadCase{"HexMin", u"0x80000000", kMin},
        ReadCase{"HexOverflowByOne", u"$100000000", std::nullopt},
        ReadCase{"DollarHex", u"$1A", 26}, ReadCase{"ZeroXHex", u"0x1A", 26},
        ReadCase{"NegativeHex", u"-$10", -16}, ReadCase{"BlanksBefore", u"  12", 12},
        ReadCase{"BlankAfter", u"12 ", std::nullopt}, ReadCase{"Empty", u"", std::nullopt},
        ReadCase{"Blanks", u"   ", std::nullopt}, ReadCase{"LoneMinus", u"-", std::nullopt},
        ReadCase{"LonePlus", u"+", std::nullopt}, ReadCase{"LoneDollar", u"$", std::nullopt},
        ReadCase{"LoneZeroX", u"0x", std::nullopt}, ReadCase{"TwoSigns", u"-+3", std::nullopt},
        ReadCase{"DecimalPoint", u"1.5", std::nullopt},
        ReadCase{"DecimalComma", u"1,5", std::nullopt}, ReadCase{"AboveTheBounds", u"5000", 5000},
        ReadCase{"BelowTheBounds", u"-5", -5}, ReadCase{"SlovakLetter", u"\u013D", std::nullopt},
        ReadCase{"ArabicIndicDigits", u"\u0661\u0662", std::nullopt}),
    CaseName());

// ---- Writing -----------------------------------------------------------------------------

TEST_F(FieldTest, AWriteThatChangesTheTextRunsOnChangeOnceBeforeItReturns) {
    // The record is read straight after the call, without running the event loop, so a handler
    // that was merely queued would be missed.
    field->SetValue(-5);
    EXPECT_EQ(seen, QStringList{"-5"});
    field->SetValue(kMin);
    EXPECT_EQ(seen, (QStringList{"-5", "-2147483648"}));
}

// What counts is the text: 12 is written as the text already there, so no handler runs.
TEST_F(FieldTest, AWriteOfTheSameTextChangesNothing) {
    Start("12");
    field->SetValue(12);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(FieldTest, AWriteOfTheSameNumberInOtherTextChangesTheText) {
    // 007 already reads as 7, but the written text differs from it and so the handler runs.
    Start("007");
    field->SetValue(7);
    EXPECT_EQ(seen, QStringList{"7"});
}

TEST_F(FieldTest, AWriteIsBoundedOnlyInAFieldWithBounds) {
    // Unlike reading, writing clamps: 5000 becomes 1000 and -3 becomes 1.
    Bound(1, 1000);
    field->SetValue(5000);
    field->SetValue(-3);
    EXPECT_EQ(seen, (QStringList{"1000", "1"}));
    // Equal limits switch the bounds off again, and 5000 passes unchanged.
    Bound(4, 4);
    field->SetValue(5000);
    EXPECT_EQ(field->text(), "5000");
}

// ---- OnChange after every change of the text ---------------------------------------------

struct EditCase : NamedCase {
    const char* start;
    // A plain function pointer, so the lambdas of the table cannot capture anything and get the
    // field as their argument.
    void (*edit)(TSpinEdit& field);
    const char* result;
};

class FieldEditTest : public FieldTest, public testing::WithParamInterface<EditCase> {};

// All the text is selected before the edit. Replacing it must be one change: a handler that also
// ran for the emptied text in between would leave two entries in the record.
TEST_P(FieldEditTest, EveryChangeOfTheTextRunsOnChangeOnceWithTheNewText) {
    ShowAndFocus();
    Start(GetParam().start);
    field->selectAll();
    // Set for every case, though just the pasting ones use it.
    QApplication::clipboard()->setText("$1A");
    GetParam().edit(*field);
    EXPECT_EQ(field->text(), GetParam().result);
    EXPECT_EQ(seen, QStringList{GetParam().result});
    EXPECT_EQ(beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FieldEditTest,
    testing::Values(
        EditCase{"Keystroke", "0", [](TSpinEdit& f) { QTest::keyClick(&f, Qt::Key_7); }, "7"},
        EditCase{"Paste", "0",
                 [](TSpinEdit& f) { QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier); }, "$1A"},
        EditCase{"PasteWithShiftInsert", "0",
                 [](TSpinEdit& f) { QTest::keyClick(&f, Qt::Key_Insert, Qt::ShiftModifier); },
                 "$1A"},
        EditCase{"PasteIsNotFiltered", "0",
                 [](TSpinEdit& f) {
                     // Typed letters would be refused with a beep; the same characters pasted go
                     // in unchanged and silently.
                     QApplication::clipboard()->setText("abc 1");
                     f.paste();
                 },
                 "abc 1"},
        EditCase{"Cut", "45",
                 [](TSpinEdit& f) { QTest::keyClick(&f, Qt::Key_X, Qt::ControlModifier); }, ""},
        EditCase{"Backspace", "45",
                 [](TSpinEdit& f) {
                     // End drops the selection made by the test, so Backspace takes the last digit
                     // and not the whole text.
                     QTest::keyClick(&f, Qt::Key_End);
                     QTest::keyClick(&f, Qt::Key_Backspace);
                 },
                 "4"},
        EditCase{"Delete", "45",
                 [](TSpinEdit& f) {
                     // Home drops the selection and puts the caret before the 4, the digit that
                     // Delete then removes.
                     QTest::keyClick(&f, Qt::Key_Home);
                     QTest::keyClick(&f, Qt::Key_Delete);
                 },
                 "5"}),
    CaseName());

// One undo brings back the whole deleted text as a single change, and the handler hears of it like
// any other.
TEST_F(FieldTest, UndoRunsOnChangeForTheTextItRestores) {
    ShowAndFocus();
    Start("45");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seen, (QStringList{"", "45"}));
}

// ---- Typed characters --------------------------------------------------------------------

QString DecimalSeparator() {
    // The system's own separator is used, so the typing tests hold under a locale with a comma as
    // well as one with a point.
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? QStringLiteral(".") : separator;
}

TEST_F(FieldTest, TypedDigitsSignsAndTheSeparatorPassAndTheRestBeeps) {
    ShowAndFocus();
    field->selectAll();
    // The a, the blank, the x and the exclamation mark are refused, which makes four beeps. The
    // minus, 1, 2, the separator, 5 and the plus go in, which makes six changes; the first
    // replaces the selected 0. The filter looks at single characters, so a sign in an odd place
    // passes.
    QTest::keyClicks(field, "-1a2 x" + DecimalSeparator() + "5!+");
    EXPECT_EQ(field->text(), "-12" + DecimalSeparator() + "5+");
    EXPECT_EQ(beeps, 4);
    EXPECT_EQ(seen.size(), 6);
    EXPECT_EQ(field->Value(), 0); // the separator may be typed, but is no number
}

TEST_F(FieldTest, TypedCharactersBeyondAsciiBeep) {
    ShowAndFocus();
    Start("3");
    // The caret goes behind the 3 and nothing is selected, so a character let through would show
    // as an addition.
    field->end(false);
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Aacute, QString::fromUtf8("á"), {});
    // U+0661 is a digit in Unicode, so a filter that asked merely for a digit character would let
    // it in.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(QChar(0x0661)), {});
    EXPECT_EQ(field->text(), "3");
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(FieldTest, EnterBeepsAndChangesNothing) {
    ShowAndFocus();
    Start("12");
    QTest::keyClick(field, Qt::Key_Return);
    // Qt has separate key codes for the main Enter key and the one on the keypad; both must beep.
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(FieldTest, EditingKeysAndShortcutsDoNotBeep) {
    ShowAndFocus();
    Start("123");
    // End leaves the caret behind the 3, Backspace removes it, and Delete then finds nothing to
    // its right. That leaves 12, which is copied and compared below.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                              Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete})
        QTest::keyClick(field, key);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(beeps, 0);
}

TEST_F(FieldTest, TextFromAnInputMethodIsFilteredToo) {
    ShowAndFocus();
    Start("");
    QInputMethodEvent composed;
    // An input method delivers its text in one piece without key presses. The x is dropped with
    // one beep and the characters around it are kept.
    composed.setCommitString("4x2");
    QApplication::sendEvent(field, &composed);
    EXPECT_EQ(field->text(), "42");
    EXPECT_EQ(beeps, 1);
}

// ---- Steps -------------------------------------------------------------------------------

struct StepCase : NamedCase {
    // Equal limits stand for an unbounded field, as in Bound.
    std::int32_t min, max;
    const char* start;
    Qt::Key key;
    const char* result; // nullptr: the text stays and no OnChange runs
};

class FieldStepTest : public FieldTest, public testing::WithParamInterface<StepCase> {};

// A step reads the value, adds the increment with wrap-around and then applies the bounds. From
// 5000 within 1 to 1000 a step up gives 5001, clamped to 1000.
TEST_P(FieldStepTest, TheArrowKeysStepTheValueAsReadThroughTheBounds) {
    ShowAndFocus();
    Bound(GetParam().min, GetParam().max);
    Start(GetParam().start);
    QTest::keyClick(field, GetParam().key);
    // A null result means the step ends on the same text, so neither the text nor the record may
    // change.
    const char* result = GetParam().result;
    EXPECT_EQ(field->text(), result ? result : GetParam().start);
    EXPECT_EQ(seen, result ? QStringList{result} : QStringList{});
}

// In the last case 2147483647 plus one wraps to the lowest number, which the bounds then raise to
// 1. An unreadable text starts from the minimum: abc reads as 1 and steps to 2.
INSTANTIATE_TEST_SUITE_P(
    Steps, FieldStepTest,
    testing::Values(
        StepCase{"Up", 0, 0, "0", Qt::Key_Up, "1"}, StepCase{"Down", 0, 0, "0", Qt::Key_Down, "-1"},
        StepCase{"UpWrapsAtTheTop", 0, 0, "2147483647", Qt::Key_Up, "-2147483648"},
        StepCase{"DownWrapsAtTheBottom", 0, 0, "-2147483648", Qt::Key_Down, "2147483647"},
        StepCase{"UpAtTheUpperBoundChangesNothing", 1, 1000, "1000", Qt::Key_Up, nullptr},
        StepCase{"DownAtTheLowerBoundChangesNothing", 1, 1000, "1", Qt::Key_Down, nullptr},
        StepCase{"UpFromAboveTheBoundClamps", 1, 1000, "5000", Qt::Key_Up, "1000"},
        StepCase{"NoNumberStartsFromMinValue", 1, 1000, "abc", Qt::Key_Up, "2"},
        StepCase{"NoNumberInAnUnboundedField", 0, 0, "", Qt::Key_Up, "1"},
        StepCase{"FromHexText", 0, 0, "$1A", Qt::Key_Down, "25"},
        StepCase{"WithinTheBoundsWrapDoesNotHelp", 1, 1000, "2147483647", Qt::Key_Up, "1"}),
    CaseName());

TEST_F(FieldTest, EveryRepeatedKeyDownStepsOnce) {
    ShowAndFocus();
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the second and third press as auto-repeat, as when a key is held
        // down; no release comes between them.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(field, &repeated);
    }
    EXPECT_EQ(seen, (QStringList{"1", "2", "3"}));
}

TEST_F(FieldTest, AStepAddsTheIncrement) {
    field->SetIncrement(5);
    // Called directly, without focus or a shown window: stepping needs neither.
    field->StepDown();
    EXPECT_EQ(field->text(), "-5");
}

TEST_F(FieldTest, AReadOnlyFieldBeepsInsteadOfStepping) {
    ShowAndFocus();
    field->setReadOnly(true);
    // The key and the direct call are each refused with a beep, so the check lies in the step
    // itself and not just in the key handling.
    QTest::keyClick(field, Qt::Key_Up);
    field->StepDown();
    EXPECT_EQ(field->text(), "0");
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(seen.isEmpty());
}

// ---- Focus -------------------------------------------------------------------------------

TEST_F(FieldTest, EnteringByKeyboardSelectsTheWholeText) {
    // Set before the field is entered, because setting a text would drop a selection made on
    // entering.
    field->setText("123");
    ShowAndFocus();
    other->setFocus(Qt::TabFocusReason);
    // With two fields in the window, Tab from the second comes round to the first.
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), "123");
}

TEST_F(FieldTest, AClickIntoTheTextPlacesTheCaret) {
    field->setText("123");
    ShowAndActivate();
    // The focus starts elsewhere, so the click is an entry into the field, yet it must not select
    // the text as Tab does.
    other->setFocus(Qt::TabFocusReason);
    // The spot lies at the very start of the text, hence the caret position 0.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(6, 11));
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(field->cursorPosition(), 0);
}

TEST_F(FieldTest, LeavingABoundedFieldClampsAValueOutsideItsBounds) {
    Bound(1, 1000);
    ShowAndFocus();
    QTest::keyClicks(field, "5000");
    EXPECT_EQ(field->Value(), 5000);
    // Drops the four changes made by typing, so that the record below holds just the one made on
    // leaving.
    seen.clear();
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(seen, QStringList{"1000"});
}

struct LeaveCase : NamedCase {
    std::int32_t min, max;
    const char* text;
};

class FieldLeaveTest : public FieldTest, public testing::WithParamInterface<LeaveCase> {};

// Covers what leaving must not touch: a text that is no number, an empty one, and a number within
// the bounds, whose leading zeros stay too. Without bounds any number may stay.
TEST_P(FieldLeaveTest, LeavingChangesNothingElse) {
    Bound(GetParam().min, GetParam().max);
    ShowAndFocus();
    Start(GetParam().text);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(field->text(), GetParam().text);
    EXPECT_TRUE(seen.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Leaving, FieldLeaveTest,
                         testing::Values(LeaveCase{"NoNumber", 1, 1000, "-"},
                                         LeaveCase{"Empty", 1, 1000, ""},
                                         LeaveCase{"WithinTheBounds", 1, 1000, "007"},
                                         LeaveCase{"Unbounded", 0, 0, "-99999"}),
                         CaseName());

TEST_F(FieldTest, AnotherWindowInBetweenIsNoLeavingButAFieldFocusedMeanwhileIs) {
    Bound(1, 1000);
    ShowAndFocus();
    QTest::keyClicks(field, "5000");
    // A caret in the middle is the mark to look for later: entering the field again would select
    // everything and move it.
    field->setCursorPosition(2);
    QWidget elsewhere;
    elsewhere.setGeometry(300, 300, 50, 50);
    plandor::ShowAndActivate(elsewhere);
    EXPECT_EQ(field->text(), "5000");
    MakeActive(window);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), "5000");
    EXPECT_EQ(field->cursorPosition(), 2); // not entered again, so nothing selected

    // The second half: the window loses activation with 5000 still in the field, and the focus
    // moves on while it is inactive. The clamping put off until then has to happen once the window
    // is active again.
    MakeActive(elsewhere);
    other->setFocus(Qt::MouseFocusReason); // while the window is inactive
    MakeActive(window);
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(field->text(), "1000");
}

// Compares the colours without their alpha and names the pixel and both colours on failure, which
// a bare comparison of numbers would not show.
testing::AssertionResult PixelIs(const QImage& image, QPoint at, QColor expected) {
    const QColor actual = image.pixelColor(at);
    if (actual.rgb() == expected.rgb())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "pixel (" << at.x() << ", " << at.y() << ") is " << actual.name().toStdString()
           << ", expected " << expected.name().toStdString();
}

// ---- Arrows ------------------------------------------------------------------------------

TEST_F(FieldTest, TheArrowsSitInsideTheBorderAndTheTextStaysLeftOfThem) {
    ShowAndActivate();
    EXPECT_EQ(field->UpArrow().geometry(), QRect(63, 2, 15, 8));
    EXPECT_EQ(field->DownArrow().geometry(), QRect(63, 9, 15, 10));
    // The right margin of 19 in a field 81 wide ends the text before column 62, one column short
    // of the arrows at 63.
    EXPECT_EQ(field->textMargins(), QMargins(2, 2, 19, 2));
    // Forty digits are far too wide for the field; with the caret at the end they fill the visible
    // part up to the right margin.
    field->setText(QString(40, '8'));
    field->end(false);
    field->grab(); // the text scrolls to the caret when painted
    const QImage image = field->grab().toImage();
    // Rows 2 to 19 lie inside the border. Any digit reaching past the margin would colour a pixel
    // of column 62.
    for (int y = 2; y < 20; ++y)
        EXPECT_TRUE(PixelIs(image, {62, y}, field->palette().color(QPalette::Base)));
}

// An arrow that took the focus would make the field lose it on every click, and leaving clamps the
// value.
TEST_F(FieldTest, TheArrowsNeverTakeTheFocus) {
    EXPECT_EQ(field->UpArrow().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(field->DownArrow().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(field->focusPolicy(), Qt::StrongFocus);
}

TEST_F(FieldTest, AClickOnAnArrowEntersTheFieldSelectingAllAndStepsOnceOnRelease) {
    Start("41");
    ShowAndActivate();
    other->setFocus(Qt::TabFocusReason);
    // Press and release are sent apart to show the order: the press enters the field, selects its
    // text and sinks the arrow, but the value does not change yet.
    QTest::mousePress(&field->UpArrow(), Qt::LeftButton, {}, QPoint(7, 4));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), "41");
    EXPECT_TRUE(field->UpArrow().IsPressed());
    EXPECT_TRUE(seen.isEmpty());
    QTest::mouseRelease(&field->UpArrow(), Qt::LeftButton, {}, QPoint(7, 4));
    EXPECT_FALSE(field->UpArrow().IsPressed());
    EXPECT_EQ(seen, QStringList{"42"});
    // The record goes on from the first step, so both entries are expected.
    QTest::mouseClick(&field->DownArrow(), Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_EQ(seen, (QStringList{"42", "41"}));
}

TEST_F(FieldTest, AnArrowReleasedOffItDoesNotStep) {
    ShowAndActivate();
    SpinArrow& arrow = field->UpArrow();
    QTest::mousePress(&arrow, Qt::LeftButton, {}, QPoint(7, 4));
    // The move is built by hand to carry the held left button. The arrow is 8 high, so y = 30 is
    // well below it.
    QMouseEvent off(QEvent::MouseMove, QPointF(7, 30), arrow.mapToGlobal(QPointF(7, 30)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&arrow, &off);
    // The arrow comes up as soon as the pointer leaves it, before the button is let go.
    EXPECT_FALSE(arrow.IsPressed());
    QTest::mouseRelease(&arrow, Qt::LeftButton, {}, QPoint(7, 30));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(field->text(), "0");
}

// ---- Wheel and look ----------------------------------------------------------------------

TEST_F(FieldTest, TheWheelIsLeftToTheWindow) {
    QWheelEvent wheel(QPointF(20, 11), field->mapToGlobal(QPointF(20, 11)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field, &wheel);
    // An event left unaccepted is what Qt hands on to the parent, which lets the window scroll.
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(field->text(), "0");
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(FieldTest, IsNeverLowerThanItsMinimumHeight) {
    ShowAndActivate();
    // The request for 5 must end at the minimum height: the height of the font plus at least 6 for
    // the border and the space around the text.
    field->resize(81, 5);
    EXPECT_EQ(field->height(), field->MinimumHeight());
    EXPECT_GE(field->MinimumHeight(), field->fontMetrics().height() + 6);
    EXPECT_LE(field->MinimumHeight(), 22); // the window font fits the main window's fields
    // A height above the minimum is taken as asked.
    field->resize(81, 22);
    EXPECT_EQ(field->height(), 22);
}

TEST_F(FieldTest, LooksLikeASunkenBoxInTheWindowColourWithButtonsAtTheRight) {
    // Without text no glyph can cover the pixel probed at (10, 11).
    field->setText("");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = field->grab().toImage();
    const QPalette& palette = field->palette();
    // Dark at the top left and light at the bottom right is what makes the box look sunken; (80,
    // 21) is the last pixel of a field of 81 by 22.
    EXPECT_TRUE(PixelIs(image, {0, 0}, palette.color(QPalette::Dark)));
    EXPECT_TRUE(PixelIs(image, {80, 21}, palette.color(QPalette::Light)));
    EXPECT_TRUE(PixelIs(image, {10, 11}, palette.color(QPalette::Base)));
    EXPECT_TRUE(PixelIs(image, {78, 11}, palette.color(QPalette::Base))); // right of the arrows
    EXPECT_TRUE(PixelIs(image, {66, 6}, palette.color(QPalette::Button)));
    EXPECT_TRUE(PixelIs(image, {70, 5}, palette.color(QPalette::ButtonText))); // up triangle
    // The mask leaves out the vertical part of the alignment, which is not under test.
    EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

} // namespace
} // namespace plandor
