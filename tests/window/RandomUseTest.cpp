#include "feedback/Beep.h"
#include "feedback/ErrorBox.h"
#include "number/ParseInteger.h"
#include "render/GLSceneViewer.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLLightSource.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"
#include "support/SceneFollowsFields.h"
#include "support/ShownForm.h"
#include "ui/SpinArrow.h"
#include "ui/TCreditLink.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace plandor {
namespace {

// A run is repeatable from its seed: PLANDOR_RANDOM_SEED picks another one, and
// PLANDOR_RANDOM_EVENTS another length.
constexpr std::uint64_t kDefaultSeed = 20240607;
constexpr long kDefaultEvents = 100000;
constexpr int kBurst = 100;
// Real waits for held arrows, so that their repeat timer fires: rare, and capped per run.
constexpr int kHoldWaitBudgetMs = 8000;

constexpr double kStartDistance = 13.856406; // |(-8, 8, -8)|
constexpr double kPolarTolerance = 1e-5;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const std::uint64_t value = std::strtoull(text, &end, 0);
    if (*end != '\0') {
        ADD_FAILURE() << name << " is no number: " << text;
        return fallback;
    }
    return value;
}

enum Kind { kTypedKey, kPaste, kTab, kUpDown, kWheel, kDrag, kHover, kArrow, kClick, kResize };
constexpr std::array<const char*, 10> kKindNames{
    "typed keys", "pastes",      "Tab/Shift+Tab", "Up/Down",      "wheel",
    "view drags", "view hovers", "arrow press",   "field clicks", "resizes"};
// How often each kind of action is picked, per 1000 actions.
constexpr std::array<int, 10> kWeights{457, 40, 60, 120, 150, 40, 60, 40, 30, 3};

struct TypedKey {
    Qt::Key key;
    const char16_t* text;
    Qt::KeyboardModifiers modifiers;
};

// Keys with their text as the window system gives them, control characters included.
const TypedKey kTypedKeys[] = {
    {Qt::Key_Plus, u"+", Qt::NoModifier},
    {Qt::Key_Minus, u"-", Qt::NoModifier},
    {Qt::Key_Period, u".", Qt::NoModifier},
    {Qt::Key_Comma, u",", Qt::NoModifier},
    {Qt::Key_Dollar, u"$", Qt::ShiftModifier},
    {Qt::Key_X, u"x", Qt::NoModifier},
    {Qt::Key_X, u"X", Qt::ShiftModifier},
    {Qt::Key_Space, u" ", Qt::NoModifier},
    {Qt::Key_Eacute, u"\u00e9", Qt::NoModifier},
    {static_cast<Qt::Key>(0x20ac), u"\u20ac", Qt::AltModifier | Qt::ControlModifier},
    {static_cast<Qt::Key>(0x13d), u"\u013e", Qt::NoModifier},
    {Qt::Key_unknown, u"\U0001F600", Qt::NoModifier},
    {Qt::Key_unknown, u"\u200e", Qt::NoModifier},
    {Qt::Key_unknown, u"\u0661", Qt::NoModifier},
    {Qt::Key_Backspace, u"\b", Qt::NoModifier},
    {Qt::Key_Delete, u"\x7f", Qt::NoModifier},
    {Qt::Key_Home, u"", Qt::NoModifier},
    {Qt::Key_End, u"", Qt::NoModifier},
    {Qt::Key_Home, u"", Qt::ShiftModifier},
    {Qt::Key_End, u"", Qt::ShiftModifier},
    {Qt::Key_Left, u"", Qt::NoModifier},
    {Qt::Key_Right, u"", Qt::NoModifier},
    {Qt::Key_Left, u"", Qt::ShiftModifier},
    {Qt::Key_Right, u"", Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Z, u"\x1a", Qt::ControlModifier},
    {Qt::Key_Z, u"\x1a", Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Y, u"\x19", Qt::ControlModifier},
    {Qt::Key_A, u"\x01", Qt::ControlModifier},
    {Qt::Key_C, u"\x03", Qt::ControlModifier},
    {Qt::Key_X, u"\x18", Qt::ControlModifier},
    {Qt::Key_V, u"\x16", Qt::ControlModifier},
    {Qt::Key_H, u"\x08", Qt::ControlModifier},
    {Qt::Key_K, u"\x0b", Qt::ControlModifier},
    {Qt::Key_Return, u"\r", Qt::NoModifier},
    {Qt::Key_Enter, u"\r", Qt::KeypadModifier},
    {Qt::Key_Escape, u"\x1b", Qt::NoModifier},
    {Qt::Key_Insert, u"", Qt::NoModifier},
    {Qt::Key_PageUp, u"", Qt::NoModifier},
    {Qt::Key_PageDown, u"", Qt::NoModifier},
    {Qt::Key_F2, u"", Qt::NoModifier},
    {Qt::Key_Q, u"q", Qt::AltModifier},
    {Qt::Key_Shift, u"", Qt::ShiftModifier},
};

// Clipboard texts: numbers in every form the fields read, and text that is none.
const char16_t* const kPastes[] = {
    u"",
    u"0",
    u"7",
    u"-7",
    u"+12",
    u"  12",
    u"12 ",
    u"007",
    u"$1A",
    u"-$10",
    u"0x1A",
    u"x7fffffff",
    u"$FFFFFFFF",
    u"$100000000",
    u"2147483647",
    u"2147483648",
    u"-2147483648",
    u"-2147483649",
    u"16777217",
    u"1000",
    u"5000",
    u"-1",
    u"1.5",
    u"1,5",
    u"abc",
    u"\u013e\u0161\u010d",
    u"\U0001F600",
    u"12\n34",
    u"\t5",
    u"99999999999999999999",
    u"--3",
    u"-",
    u"$",
    u"0X",
    u"1e3",
};

// A user who does everything at random to the main window, in bursts; after each burst the
// window draws a frame and the whole state must still hang together: the markers, the
// triangle and the patch follow the fields, the cubes follow the cube size, the camera stays
// on its sphere and within its polar bounds, and no error box was shown.
struct RandomUseTest : ShownFormTest {
    std::uint64_t seed = FromEnvironment("PLANDOR_RANDOM_SEED", kDefaultSeed);
    long eventTarget = static_cast<long>(FromEnvironment("PLANDOR_RANDOM_EVENTS", kDefaultEvents));
    std::mt19937_64 rng{seed};

    int errorBoxes = 0;
    const ScopedErrorPresenter presenter{[this](const QString& message) {
        ++errorBoxes;
        lastError = message.toStdString();
    }};
    std::string lastError;
    int beeps = 0;
    const ScopedBeepSound sound{[this] { ++beeps; }};

    // Whether a point or multiplier handler has run, so that the patch was computed.
    bool patchComputed = false;
    long changes = 0; // of the fields' texts
    std::array<long, 10> counts{};
    long events = 0;
    int holdWaitedMs = 0;
    long changesWhileHeld = 0; // mostly the repeat timer's steps
    unsigned long timestamp = 1;
    std::vector<std::string> log; // the events of the current burst
    QPoint viewOrigin;            // the view's top left on the screen
    QPoint formOrigin;

    void SetUp() override {
        for (size_t i = 0; i < form.Fields().size(); ++i) {
            TSpinEdit& field = *form.Fields()[i];
            field.OnChange = [this, i, handler = field.OnChange](TSpinEdit& sender) {
                patchComputed = patchComputed || i < 10;
                ++changes;
                handler(sender);
            };
        }
        ShownFormTest::SetUp();
        Activate();
    }

    // ---- Random choices --------------------------------------------------------------------

    int Uniform(int low, int high) { // inclusive
        return std::uniform_int_distribution<int>(low, high)(rng);
    }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    template <class T, size_t N> const T& Pick(const T (&items)[N]) {
        return items[static_cast<size_t>(Uniform(0, static_cast<int>(N) - 1))];
    }
    Qt::KeyboardModifiers RandomModifiers() {
        Qt::KeyboardModifiers m;
        if (Chance(10))
            m |= Qt::ShiftModifier;
        if (Chance(10))
            m |= Qt::ControlModifier;
        if (Chance(5))
            m |= Qt::AltModifier;
        return m;
    }

    void Note(Kind kind, int count, const std::string& what) {
        counts[kind] += count;
        events += count;
        log.push_back(what);
    }

    // ---- Delivery --------------------------------------------------------------------------

    // For the application only: other windows on the display must not take the keyboard.
    void Activate() {
        QApplication::setActiveWindow(&form);
        viewOrigin = view.mapToGlobal(QPoint());
        formOrigin = form.mapToGlobal(QPoint());
    }

    QWidget* KeyTarget() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : &form;
    }

    // A key press and release as the window system delivers them, shortcut check first.
    void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers,
             bool autoRepeat = false) {
        QWidget* target = KeyTarget();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            if (type == QEvent::KeyPress &&
                qt_sendShortcutOverrideEvent(target, timestamp, key, modifiers, text, autoRepeat))
                return;
            QKeyEvent event(type, key, modifiers, text, autoRepeat);
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::instance()->notify(target, &event);
            if (QApplication::focusWidget() != target && type == QEvent::KeyPress)
                target = KeyTarget();
        }
    }

    // Mouse events as the window system hands them to the 3D view's own window.
    void ViewMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers) {
        QMouseEvent event(type, at, at + viewOrigin, button, buttons, modifiers);
        event.setTimestamp(timestamp += 600);
        pointer.Send(&view, event);
    }

    // Mouse events through the window system's road into the main window, which also keeps
    // the application's record of held buttons, as a held arrow's timer reads it.
    void FormMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        pointer.Deliver([&] {
            qt_handleMouseEvent(form.windowHandle(), at, at + formOrigin, buttons, button, type,
                                Qt::NoModifier, static_cast<int>(timestamp += 600));
        });
    }

    void Wheel(QObject* receiver, QPoint at, QPoint global, QPoint angle,
               Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, global, QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(receiver, &event);
    }

    QPoint InView() { return {Uniform(0, view.width() - 1), Uniform(0, view.height() - 1)}; }
    // Anywhere the pointer can be: the window system's coordinates are 16-bit.
    QPoint Anywhere() {
        if (Chance(20))
            return {Uniform(-32768, 32767), Uniform(-32768, 32767)};
        return {Uniform(-1500, 2500), Uniform(-1500, 2500)};
    }
    QPoint InForm() { return {Uniform(0, form.width()), Uniform(0, form.height())}; }

    // ---- Actions ---------------------------------------------------------------------------

    void TypeKey() {
        if (Chance(35)) {
            const int digit = Uniform(0, 9);
            Key(static_cast<Qt::Key>(Qt::Key_0 + digit), QString::number(digit), Qt::NoModifier);
            Note(kTypedKey, 1, "digit " + std::to_string(digit));
            return;
        }
        if (Chance(15)) {
            const int letter = Uniform(0, 25);
            const Qt::KeyboardModifiers modifiers = RandomModifiers();
            const QChar c(u'a' + letter);
            Key(static_cast<Qt::Key>(Qt::Key_A + letter), QString(c), modifiers);
            Note(kTypedKey, 1, "letter " + QString(c).toStdString());
            return;
        }
        const TypedKey& k = Pick(kTypedKeys);
        const QString text = QString::fromUtf16(k.text);
        Key(k.key, text, k.modifiers);
        Note(kTypedKey, 1, "key " + std::to_string(k.key) + " '" + text.toStdString() + "'");
    }

    void Paste() {
        const char16_t* text = Pick(kPastes);
        const QString pasted = QString::fromUtf16(text);
        QApplication::clipboard()->setText(pasted);
        if (Chance(80))
            Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        else
            Key(Qt::Key_Insert, QString(), Qt::ShiftModifier);
        Note(kPaste, 1, "paste '" + pasted.toStdString() + "'");
    }

    void Tab() {
        if (Chance(50))
            Key(Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
        else
            Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        Note(kTab, 1, "tab");
    }

    void UpDown() {
        const bool up = Chance(50);
        const int repeats = Chance(10) ? Uniform(2, 8) : 1;
        for (int i = 0; i < repeats; ++i)
            Key(up ? Qt::Key_Up : Qt::Key_Down, QString(), Qt::NoModifier, i > 0);
        Note(kUpDown, repeats, std::string(up ? "up" : "down") + " x" + std::to_string(repeats));
    }

    void WheelTurn() {
        static constexpr int kDeltas[] = {0, 1, -1, 30, -30, 120, -120, 240, -240, 480, -480};
        const int delta = Chance(80) ? Pick(kDeltas) : Uniform(-5000, 5000);
        QPoint angle(0, delta);
        if (Chance(5))
            angle = angle.transposed();
        const Qt::KeyboardModifiers modifiers = RandomModifiers();
        if (Chance(50)) {
            const QPoint at = InView();
            Wheel(&view, at, at + viewOrigin, angle, modifiers);
            Note(kWheel, 1,
                 "wheel over view " + std::to_string(angle.x()) + "," + std::to_string(angle.y()));
        } else {
            const QPoint at = InForm();
            Wheel(form.windowHandle(), at, at + formOrigin, angle, modifiers);
            Note(kWheel, 1,
                 "wheel over window at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                     " " + std::to_string(angle.y()));
        }
    }

    void Drag() {
        static constexpr Qt::MouseButton kButtons[] = {
            Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = Pick(kButtons);
        QPoint at = InView();
        ViewMouse(QEvent::MouseButtonPress, at, button, button, RandomModifiers());
        int sent = 1;
        const int moves = Uniform(1, 20);
        for (int i = 0; i < moves; ++i) {
            if (Chance(50))
                at += QPoint(Uniform(-60, 60), Uniform(-60, 60));
            else
                at = Chance(50) ? InView() : Anywhere();
            if (Chance(5))
                Meanwhile();
            Qt::MouseButtons buttons = button;
            if (Chance(5))
                buttons |= Qt::RightButton;
            ViewMouse(QEvent::MouseMove, at, Qt::NoButton, buttons, RandomModifiers());
            ++sent;
        }
        ViewMouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
        ++sent;
        Note(kDrag, sent,
             std::string("drag ") + (button == Qt::LeftButton ? "left" : "other") + " ending at " +
                 std::to_string(at.x()) + "," + std::to_string(at.y()));
    }

    void Hover() {
        // Mostly without a button; now and then a move that already carries one, as the
        // first move after a press elsewhere does.
        static constexpr Qt::MouseButtons kButtons[] = {Qt::NoButton, Qt::NoButton, Qt::NoButton,
                                                        Qt::LeftButton, Qt::RightButton};
        const Qt::MouseButtons buttons = Pick(kButtons);
        const QPoint at = Chance(80) ? InView() : Anywhere();
        ViewMouse(QEvent::MouseMove, at, Qt::NoButton, buttons, RandomModifiers());
        Note(kHover, 1, "move to " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    }

    // Where on the window a widget can be hit, if anywhere.
    std::optional<QPoint> VisiblePoint(QWidget& widget) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            const QPoint local(Uniform(0, widget.width() - 1), Uniform(0, widget.height() - 1));
            const QPoint at = widget.mapTo(&form, local);
            if (form.rect().contains(at) && form.childAt(at) == &widget)
                return at;
        }
        return std::nullopt;
    }

    // While a button is held: a key, a wheel turn or a move over the view in between.
    void Meanwhile() {
        switch (Uniform(0, 4)) {
        case 0:
            return TypeKey();
        case 1:
            return UpDown();
        case 2:
            return Tab();
        case 3:
            return WheelTurn();
        default:
            return Hover();
        }
    }

    void Arrow() {
        TSpinEdit& field = *form.Fields()[static_cast<size_t>(Uniform(0, 11))];
        SpinArrow& arrow = Chance(50) ? field.UpArrow() : field.DownArrow();
        const std::optional<QPoint> on = VisiblePoint(arrow);
        if (!on)
            return;
        const QPoint off = *on + QPoint(Uniform(-40, 40), Chance(50) ? 25 : -25);
        FormMouse(QEvent::MouseButtonPress, *on, Qt::LeftButton, Qt::LeftButton);
        int sent = 1;
        // Now and then a real hold, long enough for the repeat timer to fire.
        int wait = Uniform(0, 999) < 3 && holdWaitedMs < kHoldWaitBudgetMs ? Uniform(350, 700) : 0;
        const int waited = wait;
        const int steps = Uniform(0, 4);
        for (int i = 0; i <= steps; ++i) {
            if (wait > 0 && (i == steps || Chance(20))) {
                holdWaitedMs += wait;
                const long before = changes;
                QTest::qWait(std::exchange(wait, 0));
                changesWhileHeld += changes - before;
            }
            if (i == steps)
                break;
            if (Chance(25)) {
                Meanwhile();
                continue;
            }
            FormMouse(QEvent::MouseMove, Chance(50) ? off : *on, Qt::NoButton, Qt::LeftButton);
            ++sent;
        }
        const bool releaseOn = Chance(75);
        FormMouse(QEvent::MouseButtonRelease, releaseOn ? *on : off, Qt::LeftButton, Qt::NoButton);
        ++sent;
        Note(kArrow, sent,
             "arrow of " + field.objectName().toStdString() + " held " + std::to_string(waited) +
                 " ms, released " + (releaseOn ? "on" : "off"));
    }

    void Click() {
        // Left clicks anywhere on the window but the credit link, which would start a
        // browser; middle clicks paste the selection into a field. No right clicks: their
        // context menus are modal.
        const QPoint at = InForm();
        QWidget* hit = form.childAt(at);
        if (!hit || hit == form.Label16 || hit == form.ViewerContainer())
            return;
        const bool middle = Chance(20);
        if (middle)
            QApplication::clipboard()->setText(QString::fromUtf16(Pick(kPastes)),
                                               QClipboard::Selection);
        const Qt::MouseButton button = middle ? Qt::MiddleButton : Qt::LeftButton;
        FormMouse(QEvent::MouseButtonPress, at, button, button);
        FormMouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        Note(kClick, 2,
             std::string(middle ? "middle" : "left") + " click on " +
                 hit->objectName().toStdString() + " at " + std::to_string(at.x()) + "," +
                 std::to_string(at.y()));
    }

    void Resize() {
        static const QSize kSizes[] = {{0, 0},     {1, 1},     {0, 400},    {400, 0},
                                       {120, 80},  {500, 300}, {1088, 750}, {1280, 1024},
                                       {2400, 40}, {40, 1800}, {2000, 1500}};
        const QSize size = Chance(70) ? Pick(kSizes) : QSize(Uniform(0, 2000), Uniform(0, 1500));
        form.resize(size);
        QCoreApplication::processEvents();
        Activate();
        Note(kResize, 1,
             "resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
    }

    void Act() {
        int pick = Uniform(0, 999);
        int kind = 0;
        for (; kind < static_cast<int>(kWeights.size()) - 1; ++kind) {
            if (pick < kWeights[static_cast<size_t>(kind)])
                break;
            pick -= kWeights[static_cast<size_t>(kind)];
        }
        switch (static_cast<Kind>(kind)) {
        case kTypedKey:
            return TypeKey();
        case kPaste:
            return Paste();
        case kTab:
            return Tab();
        case kUpDown:
            return UpDown();
        case kWheel:
            return WheelTurn();
        case kDrag:
            return Drag();
        case kHover:
            return Hover();
        case kArrow:
            return Arrow();
        case kClick:
            return Click();
        case kResize:
            return Resize();
        }
    }

    // ---- Checks ----------------------------------------------------------------------------

    // Lets everything pending happen, a frame of the present state included where the view
    // is on screen.
    void DrawPending() {
        QCoreApplication::processEvents();
        if (!form.size().isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return view.isExposed(); }, 3000))
                << "view not exposed at " << form.width() << "x" << form.height();
        }
        if (view.isExposed() && !view.size().isEmpty()) {
            const int before = view.FrameCount();
            view.requestUpdate();
            EXPECT_TRUE(QTest::qWaitFor([&] { return view.FrameCount() > before; }, 3000))
                << "no frame drawn";
        }
        QCoreApplication::processEvents(); // errors reach the error box through the loop
    }

    static std::int32_t ReadRule(const TSpinEdit& field) {
        const QString text = field.text();
        const std::u16string_view digits(reinterpret_cast<const char16_t*>(text.utf16()),
                                         static_cast<size_t>(text.size()));
        return ParseInteger(digits).Value().value_or(field.MinValue());
    }

    void ExpectInvariants() {
        EXPECT_EQ(errorBoxes, 0) << lastError;

        const Vec3f camera = form.GLCamera1->Position().xyz();
        const double distance = std::hypot(camera.x, camera.y, camera.z);
        EXPECT_NEAR(distance, kStartDistance, 1e-3);
        const double polar = std::acos(camera.y / distance);
        EXPECT_GE(polar, TGLCamera::kMinPolarAngle - kPolarTolerance);
        EXPECT_LE(polar, std::numbers::pi - TGLCamera::kMinPolarAngle + kPolarTolerance);
        EXPECT_EQ(form.GLLightSource1->Position(), form.GLCamera1->Position());

        const auto& fields = form.Fields();
        for (const TSpinEdit* field : fields)
            EXPECT_EQ(field->Value(), ReadRule(*field)) << field->objectName().toStdString();
        for (const TSpinEdit* field : fields)
            EXPECT_FALSE(field->UpArrow().IsPressed() || field->DownArrow().IsPressed())
                << field->objectName().toStdString() << " arrow stuck";
        // The keyboard focus is on a field, or on no control at all.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(!focus || focus == &form || std::ranges::count(fields, focus) == 1)
            << "focus on " << focus->metaObject()->className() << " "
            << focus->objectName().toStdString();

        ExpectTheSceneFollowsTheFields(form, patchComputed);
    }

    std::string Report() const {
        std::string text;
        for (size_t kind = 0; kind < counts.size(); ++kind)
            text += std::string(kKindNames[kind]) + " " + std::to_string(counts[kind]) + "; ";
        QStringList texts;
        for (const TSpinEdit* field : form.Fields())
            texts << field->text().left(12);
        return text + "field changes " + std::to_string(changes) + ", beeps " +
               std::to_string(beeps) + ", frames " + std::to_string(view.FrameCount()) +
               ", held arrows waited " + std::to_string(holdWaitedMs) + " ms with " +
               std::to_string(changesWhileHeld) +
               " changes; fields at the end: " + texts.join(QStringLiteral(" | ")).toStdString();
    }
};

TEST_F(RandomUseTest, NothingBreaksUnderAHundredThousandRandomEvents) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << " (PLANDOR_RANDOM_SEED)");
    QElapsedTimer clock;
    clock.start();
    for (int burst = 0; events < eventTarget; ++burst) {
        Activate();
        log.clear();
        const long end = events + kBurst;
        while (events < end)
            Act();
        DrawPending();
        ExpectInvariants();
        if (HasFailure()) {
            std::string steps;
            for (const std::string& step : log)
                steps += "  " + step + "\n";
            FAIL() << "after burst " << burst << ", event " << events << "; its events:\n" << steps;
        }
    }
    form.resize(1088, 750);
    DrawPending();
    ExpectInvariants();
    std::printf("seed %llu: %ld events in %.1f s: %s\n", static_cast<unsigned long long>(seed),
                events, static_cast<double>(clock.elapsed()) / 1000, Report().c_str());
}

} // namespace
} // namespace plandor
