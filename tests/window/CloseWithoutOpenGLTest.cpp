// The program itself, started where Qt can make no OpenGL context at all, and closed as a
// window manager closes a window.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Lets unique_ptr close the X connection when the Desktop goes. unique_ptr skips the deleter for a
// null pointer, so a failed open needs no check here.
struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// The width is kept only as the sort key that tells the two windows of the program apart.
struct TopLevel {
    Window id;
    int width;
};

class Desktop {
public:
    // A null name makes Xlib take the display from DISPLAY, and a failed open gives null.
    // Connected() must be checked before the other methods, which hand the pointer straight to
    // Xlib.
    Desktop() : display_(XOpenDisplay(nullptr)) {}
    bool Connected() const { return display_ != nullptr; }

    // Without a window manager every top-level window is a child of the root window.
    std::vector<TopLevel> ShownWindowsCalled(const char* title) const {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::vector<TopLevel> found;
        if (!XQueryTree(display_.get(), DefaultRootWindow(display_.get()), &root, &parent,
                        &children, &count))
            return found;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            char* name = nullptr;
            // The order matters: XFetchName comes last because it allocates the name, so a name
            // exists to be freed only once the whole condition holds.
            if (XGetWindowAttributes(display_.get(), children[i], &attributes) &&
                attributes.map_state == IsViewable &&
                XFetchName(display_.get(), children[i], &name)) {
                if (QByteArray(name) == title)
                    found.push_back({children[i], attributes.width});
                XFree(name);
            }
        }
        XFree(children);
        // Narrowest first, so that front() is the error box as long as it is narrower than the
        // main window.
        std::ranges::sort(found, {}, &TopLevel::width);
        return found;
    }

    // Asks the window to close through the WM_DELETE_WINDOW protocol instead of killing its
    // client, so the program's own close handling runs.
    void SendDeleteWindow(Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_.get(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display_.get(), "WM_DELETE_WINDOW", False));
        XSendEvent(display_.get(), window, False, NoEventMask, &event);
        // Xlib buffers requests, and nothing here waits for a reply, so without the flush the
        // message could stay unsent.
        XFlush(display_.get());
    }

private:
    std::unique_ptr<Display, CloseDisplay> display_;
};

TEST(CloseWithoutOpenGLTest, OneErrorBoxThenTheWindowClosesWithExitCodeZero) {
    const Desktop desktop;
    ASSERT_TRUE(desktop.Connected());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(PLANDOR_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());

    // The main window and the error box over it.
    const auto windows = [&] { return desktop.ShownWindowsCalled("Plandor"); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows().size() == 2; }, 10000));
    QTest::qWait(500);
    ASSERT_EQ(windows().size(), 2u) << "one box, not a pile of them";

    // With two windows shown the front one is the box; after it closes, the same call below
    // reaches the main window.
    desktop.SendDeleteWindow(windows().front().id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows().size() == 1; }, 5000));
    QTest::qWait(1000);
    ASSERT_EQ(windows().size(), 1u) << "no box comes back";

    desktop.SendDeleteWindow(windows().front().id);
    ASSERT_TRUE(program.waitForFinished(10000)) << "the window did not close";
    // Checked as well as the code, because an exit code means something only after a normal exit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
