#include "render/GLSceneViewer.h"
#include "scene/GLCamera.h"
#include "scene/GLLightSource.h"
#include "support/NamedCase.h"
#include "support/Printers.h"
#include "support/ShownForm.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace plandor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// The camera at (-8, 8, -8): its distance from the cube, its polar angle and its turn.
constexpr double kStartDistance = 13.8564;
constexpr double kStartPolar = 54.7356;
constexpr double kStartTurn = -135;

// Angle between the up axis and the direction from the cube to the camera, in degrees.
double Polar(Vec4f p) {
    return std::acos(p.y / std::hypot(p.x, p.y, p.z)) / kDegree;
}
// The camera's angle about the vertical axis: a turn of phi degrees adds phi.
double Turn(Vec4f p) {
    return std::atan2(p.x, p.z) / kDegree;
}
// The difference of two turns, folded into (-180, 180].
double TurnBetween(double from, double to) {
    const double d = std::remainder(to - from, 360.0);
    return d == -180 ? 180 : d;
}
double Distance(Vec4f p) {
    return std::hypot(p.x, p.y, p.z);
}

struct NavigationTest : ShownFormTest {
    void SetUp() override {
        ShownFormTest::SetUp();
        ASSERT_EQ(view.size(), QSize(985, 713));
    }

    Vec4f Camera() const { return form.GLCamera1->Position(); }

    // Mouse events as the window system hands them to the view.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, modifiers);
        pointer.Send(&view, event);
    }
    void Move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, buttons, modifiers);
    }
    void Press(QPoint at, Qt::MouseButton button) {
        Mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void Release(QPoint at, Qt::MouseButton button) {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }

    // A wheel event as the window system hands it over: to the view's own native window, or
    // to the main window, which passes it to the control under the pointer.
    static void Wheel(QObject* receiver, QPoint at, QPoint globalAt, QPoint angle,
                      Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, globalAt, QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(receiver, &event);
    }
    void WheelOverView(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPoint at(400, 300);
        Wheel(&view, at, view.mapToGlobal(at), angle, modifiers);
    }
    void WheelOverView(int delta) { WheelOverView({0, delta}); }
    void WheelOverForm(QPoint at, int delta) {
        ASSERT_TRUE(form.windowHandle());
        Wheel(form.windowHandle(), at, form.mapToGlobal(at), {0, delta}, Qt::NoModifier);
    }
};

TEST_F(NavigationTest, AMoveWithoutAButtonOnlyPutsTheHeadlightAtTheCamera) {
    form.GLCamera1->OrbitAboutTarget(20, 90);
    const Vec4f camera = Camera();
    ASSERT_NE(form.GLLightSource1->Position(), camera);
    Move({200, 150});
    EXPECT_EQ(Camera(), camera);
    EXPECT_EQ(form.GLLightSource1->Position(), camera);
}

TEST_F(NavigationTest, DraggingRightTurnsTheCameraClockwiseOneDegreePerPixel) {
    Move({100, 100});
    Move({110, 100}, Qt::LeftButton);
    const Vec4f camera = Camera();
    EXPECT_NEAR(TurnBetween(kStartTurn, Turn(camera)), -10, 1e-3);
    EXPECT_NEAR(camera.y, 8, 1e-4);
    EXPECT_NEAR(Distance(camera), kStartDistance, 1e-4);
    EXPECT_EQ(form.GLLightSource1->Position(), camera);
}

TEST_F(NavigationTest, DraggingDownRaisesTheCamera) {
    Move({110, 100});
    Move({110, 130}, Qt::LeftButton);
    EXPECT_NEAR(Polar(Camera()), kStartPolar - 30, 1e-3);
    EXPECT_NEAR(TurnBetween(kStartTurn, Turn(Camera())), 0, 1e-3);
    EXPECT_NEAR(Distance(Camera()), kStartDistance, 1e-4);
}

TEST_F(NavigationTest, ADragOverTheTopStopsShortOfStraightAbove) {
    Move({100, 100});
    Move({100, 400}, Qt::LeftButton);
    const Vec4f top = Camera();
    EXPECT_NEAR(Polar(top) * kDegree, 0.025, 1e-4);
    Move({100, 500}, Qt::LeftButton);
    EXPECT_LT(Length(Camera().xyz() - top.xyz()), 1e-4f);
    Move({150, 500}, Qt::LeftButton);
    EXPECT_NEAR(TurnBetween(Turn(top), Turn(Camera())), -50, 1e-2);
    EXPECT_NEAR(Polar(Camera()) * kDegree, 0.025, 1e-4);
}

TEST_F(NavigationTest, AFirstMoveThatCarriesTheLeftButtonJumpsByThePointersCoordinates) {
    Move({500, 300}, Qt::LeftButton);
    EXPECT_NEAR(TurnBetween(kStartTurn, Turn(Camera())), TurnBetween(0, -500), 1e-2);
    EXPECT_NEAR(Polar(Camera()) * kDegree, 0.025, 1e-4);
}

struct ButtonsCase : NamedCase {
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    bool orbits;
};

const ButtonsCase kButtonsCases[] = {
    {"RightOnly", Qt::RightButton, Qt::NoModifier, false},
    {"MiddleOnly", Qt::MiddleButton, Qt::NoModifier, false},
    {"RightWithShift", Qt::RightButton, Qt::ShiftModifier, false},
    {"Left", Qt::LeftButton, Qt::NoModifier, true},
    {"LeftWithShift", Qt::LeftButton, Qt::ShiftModifier, true},
    {"LeftWithCtrl", Qt::LeftButton, Qt::ControlModifier, true},
    {"LeftWithAlt", Qt::LeftButton, Qt::AltModifier, true},
    {"LeftWithRight", Qt::LeftButton | Qt::RightButton, Qt::NoModifier, true},
    {"LeftWithMiddle", Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier, true},
};

struct ButtonsTest : NavigationTest, testing::WithParamInterface<ButtonsCase> {};

TEST_P(ButtonsTest, OnlyTheLeftButtonInTheMovesOwnStateOrbits) {
    const ButtonsCase& c = GetParam();
    Move({100, 100});
    Move({110, 105}, c.buttons, c.modifiers);
    if (c.orbits) {
        EXPECT_NEAR(TurnBetween(kStartTurn, Turn(Camera())), -10, 1e-3);
        EXPECT_NEAR(Polar(Camera()), kStartPolar - 5, 1e-3);
    } else {
        EXPECT_EQ(Camera(), (Vec4f{-8, 8, -8, 1}));
    }
    // Either way the move was the last one: a left move to the same place stays put.
    const Vec4f camera = Camera();
    Move({110, 105}, Qt::LeftButton);
    EXPECT_LT(Length(Camera().xyz() - camera.xyz()), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonsTest, testing::ValuesIn(kButtonsCases), CaseName());

TEST_F(NavigationTest, ALeftDragGoesOnOutsideTheViewUntilTheButtonIsReleased) {
    Move({100, 100});
    Press({100, 100}, Qt::LeftButton);
    Move({-20, 100}, Qt::LeftButton);
    EXPECT_NEAR(TurnBetween(kStartTurn, Turn(Camera())), 120, 1e-3);
    Move({-20, 800}, Qt::LeftButton);
    EXPECT_NEAR(Polar(Camera()) * kDegree, 0.025, 1e-4);
    Move({900, 800}, Qt::LeftButton);
    EXPECT_NEAR(TurnBetween(kStartTurn, Turn(Camera())), TurnBetween(0, 120 - 920), 1e-2);
    Release({900, 800}, Qt::LeftButton);

    // Released outside: the next move outside is not the view's, so the first one back
    // inside turns from where the drag ended.
    const Vec4f released = Camera();
    Move({1500, 800});
    Move({890, 700}, Qt::LeftButton);
    EXPECT_NEAR(TurnBetween(Turn(released), Turn(Camera())), 10, 1e-2);
}

struct NoCaptureCase : NamedCase {
    Qt::MouseButton button;
};

const NoCaptureCase kNoCaptureCases[] = {
    {"Right", Qt::RightButton},
    {"Middle", Qt::MiddleButton},
};

struct NoCaptureTest : NavigationTest, testing::WithParamInterface<NoCaptureCase> {};

TEST_P(NoCaptureTest, ADragWithAnotherButtonDoesNotFollowThePointerOutside) {
    const Qt::MouseButton button = GetParam().button;
    Move({100, 100});
    Press({100, 100}, button);
    Move({-50, 100}, button);
    // The left button pressed outside during that drag does not capture either.
    Press({-50, 100}, Qt::LeftButton);
    Move({-60, 100}, button | Qt::LeftButton);
    EXPECT_EQ(Camera(), (Vec4f{-8, 8, -8, 1}));
    Release({-60, 100}, Qt::LeftButton);
    Release({-60, 100}, button);
    Move({90, 100}, Qt::LeftButton);
    EXPECT_NEAR(TurnBetween(kStartTurn, Turn(Camera())), 10, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Buttons, NoCaptureTest, testing::ValuesIn(kNoCaptureCases), CaseName());

struct WheelCase : NamedCase {
    int delta;
    int zoom;
};

const WheelCase kWheelCases[] = {
    {"AwayOneNotch", 120, 51},
    {"AwayFineGrained", 30, 51},
    {"AwayFourNotches", 480, 51},
    {"TowardsOneNotch", -120, 49},
    {"Zero", 0, 49},
};

struct WheelTest : NavigationTest, testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, OneWheelMessageStepsTheZoomByOne) {
    const WheelCase& c = GetParam();
    WheelOverView(c.delta);
    EXPECT_EQ(form.SpinEdit12->text().toStdString(), std::to_string(c.zoom));
    EXPECT_EQ(form.GLCamera1->FocalLength(), static_cast<float>(c.zoom));
}

INSTANTIATE_TEST_SUITE_P(Deltas, WheelTest, testing::ValuesIn(kWheelCases), CaseName());

TEST_F(NavigationTest, AltDoesNotTurnTheWheelSidewaysAndASidewaysTiltDoesNotZoom) {
    // The window system hands a turn with Alt held over as a sideways one.
    WheelOverView({120, 0}, Qt::AltModifier);
    EXPECT_EQ(form.SpinEdit12->text().toStdString(), "51");
    WheelOverView({-120, 0});
    WheelOverView({0, 120}, Qt::AltModifier);
    EXPECT_EQ(form.SpinEdit12->text().toStdString(), "51");
}

struct BoundCase : NamedCase {
    int zoom;
    int delta;
};

const BoundCase kBoundCases[] = {
    {"AwayAtTheTop", 1000, 120},
    {"TowardsAtTheBottom", 1, -120},
};

struct BoundTest : NavigationTest, testing::WithParamInterface<BoundCase> {};

TEST_P(BoundTest, AStepBeyondABoundChangesNothing) {
    const BoundCase& c = GetParam();
    form.SpinEdit12->SetValue(c.zoom);
    ASSERT_EQ(form.GLCamera1->FocalLength(), static_cast<float>(c.zoom));
    int changes = 0;
    const auto handler = form.SpinEdit12->OnChange;
    form.SpinEdit12->OnChange = [&](TSpinEdit& sender) {
        ++changes;
        handler(sender);
    };
    WheelOverView(c.delta);
    EXPECT_EQ(form.SpinEdit12->text().toStdString(), std::to_string(c.zoom));
    EXPECT_EQ(form.GLCamera1->FocalLength(), static_cast<float>(c.zoom));
    EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(Bounds, BoundTest, testing::ValuesIn(kBoundCases), CaseName());

struct TextCase : NamedCase {
    int delta;
    int zoom;
};

const TextCase kTextCases[] = {
    {"Away", 120, 2},
    {"Towards", -120, 1},
};

struct NoNumberTest : NavigationTest, testing::WithParamInterface<TextCase> {};

TEST_P(NoNumberTest, AZoomTextThatIsNoNumberStepsFromTheLowerBound) {
    form.SpinEdit12->setText("abc");
    WheelOverView(GetParam().delta);
    EXPECT_EQ(form.SpinEdit12->text().toStdString(), std::to_string(GetParam().zoom));
    EXPECT_EQ(form.GLCamera1->FocalLength(), static_cast<float>(GetParam().zoom));
}

INSTANTIATE_TEST_SUITE_P(Directions, NoNumberTest, testing::ValuesIn(kTextCases), CaseName());

QPoint CentreIn(const TForm1& form, const QWidget* widget) {
    return widget->mapTo(&form, widget->rect().center());
}

struct PlaceCase : NamedCase {
    // Where over the main window the pointer is; none for the 3D view.
    QPoint (*where)(const TForm1& form);
};

const PlaceCase kPlaceCases[] = {
    {"View", nullptr},
    {"Field", [](const TForm1& f) { return CentreIn(f, f.SpinEdit5); }},
    {"Label", [](const TForm1& f) { return CentreIn(f, f.Label7); }},
    {"EmptyClientArea", [](const TForm1& f) { return CentreIn(f, f.Label5) + QPoint(40, 0); }},
    {"ScrollBar", [](const TForm1& f) { return CentreIn(f, f.ScrollArea()->verticalScrollBar()); }},
};

struct PlaceTest : NavigationTest, testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, AWheelTurnAnywhereOverTheWindowStepsTheZoomOnceAndScrollsNothing) {
    // Small enough for a vertical scroll bar that the turn could move.
    form.resize(1100, 400);
    QScrollBar& scrollBar = *form.ScrollArea()->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar.isVisible(); }));
    ASSERT_EQ(scrollBar.value(), 0);

    if (GetParam().where)
        WheelOverForm(GetParam().where(form), -120);
    else
        WheelOverView(-120);
    EXPECT_EQ(form.SpinEdit12->text().toStdString(), "49");
    EXPECT_EQ(scrollBar.value(), 0);
    EXPECT_EQ(form.SpinEdit5->text().toStdString(), "0");
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceTest, testing::ValuesIn(kPlaceCases), CaseName());

TEST_F(NavigationTest, TheZoomFieldSetsTheFocalLength) {
    form.SpinEdit12->SetValue(75);
    EXPECT_EQ(form.GLCamera1->FocalLength(), 75);
    form.SpinEdit12->setText("0");
    EXPECT_EQ(form.GLCamera1->FocalLength(), 1);
}

} // namespace
} // namespace plandor
