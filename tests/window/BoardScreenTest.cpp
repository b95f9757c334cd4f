// plandor --rez on a school's screen smaller than the window (run by with-openbox on such a
// screen, a taskbar along its bottom): the view gives way, and the task line, the steps'
// buttons, the list and the panel's controls stay on the screen without scrolling sideways.
#include "sectionview/SectionPanel.h"
#include "support/OuterFrame.h"
#include "support/RectPrinter.h"
#include "ui/TForm1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace plandor {
namespace {

constexpr int kTaskbarHeight = 40;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A desktop's panel along the screen's bottom: a dock window that reserves its strip, so the
// window manager's work area, and the screen's available geometry, end above it.
struct Taskbar {
    QWidget bar;

    Taskbar() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        bar.setWindowFlag(Qt::FramelessWindowHint);
        bar.setGeometry(0, screen.height() - kTaskbarHeight, screen.width(), kTaskbarHeight);
        xcb_connection_t* c =
            qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const auto id = static_cast<xcb_window_t>(bar.winId());
        const xcb_atom_t dock = Atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, Atom(c, "_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
        // Left, right, top, bottom, then the start and end of each along its side.
        const auto width = static_cast<std::uint32_t>(screen.width());
        const std::array<std::uint32_t, 12> strut{0, 0, 0, kTaskbarHeight, 0, 0, 0, 0,
                                                  0, 0, 0, width - 1};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, Atom(c, "_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, strut.size(), strut.data());
        xcb_flush(c);
        bar.show();
    }
};

struct BoardScreenTest : testing::Test {
    Taskbar taskbar;
    std::unique_ptr<TForm1> form;
    SectionPanel* panel = nullptr;
    QRect available;

    void SetUp() override {
        QScreen& screen = *QGuiApplication::primaryScreen();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return screen.availableGeometry().height() ==
                   screen.geometry().height() - kTaskbarHeight;
        })) << "no taskbar reserved";
        available = screen.availableGeometry();
        form = std::make_unique<TForm1>();
        panel = new SectionPanel(*form);
        panel->StartAtTheBoard();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Settled once the window manager has framed the window inside the work area.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const auto frame = OuterFrame(*form);
            return frame && available.contains(*frame);
        })) << "the frame "
            << testing::PrintToString(OuterFrame(*form).value_or(QRect()))
            << " leaves the work area " << testing::PrintToString(available);
        QTest::qWait(200);
    }
};

TEST_F(BoardScreenTest, TheStripAndThePanelAreOnTheScreen) {
    QScrollArea& area = *form->ScrollArea();
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    const std::array<QWidget*, 6> controls{panel->TaskLine(),    panel->NextStepButton(),
                                           panel->WholeButton(), panel->RevealButton(),
                                           panel->SaveButton(),  panel->ViewChoice()};
    for (const QWidget* control : controls) {
        const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
        const QRect inView(control->mapTo(area.viewport(), QPoint()), control->size());
        EXPECT_TRUE(available.contains(onScreen) && area.viewport()->rect().contains(inView))
            << control->accessibleName().toStdString() << " at " << testing::PrintToString(onScreen)
            << " on " << testing::PrintToString(available);
    }
    // The list begins on the screen, its steps in reach.
    const QRect list(panel->StepList()->mapToGlobal(QPoint()), panel->StepList()->size());
    EXPECT_TRUE(available.contains(list.topLeft() + QPoint(0, 60))) << testing::PrintToString(list);
    // The view keeps most of the window.
    EXPECT_GE(form->ViewerContainer()->width(), 600);
}

} // namespace
} // namespace plandor
