#pragma once

#include "render/GLSceneViewer.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace plandor {

// Holds back the pointer events the real pointer sends a window: anyone on the display may
// move it, and even a resting pointer over the view would move the headlight. The test's own
// pointer events go through Deliver.
class TestsPointerOnly : public QObject {
public:
    template <class Delivery> void Deliver(Delivery delivery) {
        sending_ = true;
        delivery();
        sending_ = false;
    }

    // Sends `event` to `receiver` as the window system hands it over.
    void Send(QObject* receiver, QEvent& event) {
        QSpontaneKeyEvent::setSpontaneous(&event);
        Deliver([&] { QApplication::instance()->notify(receiver, &event); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Leave:
            return !sending_;
        default:
            return false;
        }
    }

private:
    bool sending_ = false;
};

// Makes a window the active one for the application only: tests that run side by side on one
// display would otherwise take the window system's activation from one another.
inline void MakeActive(QWidget& window) {
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
}

// Shows a window, waits until the window system has exposed it and makes it active.
inline void ShowAndActivate(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MakeActive(window);
}

// The main window, shown and active, its first frame drawn, reached only by the test's own
// pointer events. A test that reads frames calls view.KeepLastFrame(true) before SetUp.
struct ShownFormTest : testing::Test {
    TForm1 form;
    TGLSceneViewer& view = *form.GLSceneViewer1;
    TestsPointerOnly pointer;

    void SetUp() override {
        view.installEventFilter(&pointer);
        ShowAndActivate(form);
        form.windowHandle()->installEventFilter(&pointer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.FrameCount() > 0; }));
    }
};

} // namespace plandor
