// The main window driven through the X server, with no window manager: clicks and keys
// arrive as a user's would.
#include "support/XTools.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace plandor {
namespace {

struct RealInputTest : testing::Test {
    TForm1 form;

    void SetUp() override {
        if (!HasXTool(QStringLiteral("xdotool")))
            GTEST_SKIP() << "xdotool is not installed";
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    static QStringList At(QPoint p) { return {QString::number(p.x()), QString::number(p.y())}; }
};

TEST_F(RealInputTest, AClickOnTheViewActivatesTheWindowAndTypingGoesToTheFirstField) {
    // Without a window manager nothing activates a window that is only shown.
    ASSERT_FALSE(form.isActiveWindow());
    const QPoint view = form.ViewerContainer()->mapToGlobal(QPoint(400, 300));
    ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + At(view) + QStringList{"click", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isActiveWindow(); }));
    EXPECT_EQ(QGuiApplication::focusWindow(), form.windowHandle());
    EXPECT_EQ(QApplication::focusWidget(), form.SpinEdit1);
    EXPECT_EQ(form.SpinEdit1->selectedText(), "0");

    ASSERT_TRUE(Xdotool({"type", "7"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.SpinEdit1->text() == "7"; }))
        << form.SpinEdit1->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), form.SpinEdit1);
}

} // namespace
} // namespace plandor
