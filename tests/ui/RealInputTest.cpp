// The main window driven through the X server, with no window manager: clicks, keys and a
// paste arrive as a user's would.
#include "render/GLSceneViewer.h"
#include "support/XTools.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryFile>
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

TEST_F(RealInputTest, AfterATenMebibytePasteTheWindowAnswersTheNextKeyWithinASecond) {
    if (!HasXTool(QStringLiteral("xclip")))
        GTEST_SKIP() << "xclip is not installed";
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(form.SpinEdit1->hasFocus());

    const QByteArray digits = QByteArray("1234567890").repeated(1024 * 1024);
    QTemporaryFile text;
    ASSERT_TRUE(text.open());
    ASSERT_EQ(text.write(digits), digits.size());
    text.close();
    // Another program offers the text on the clipboard, as an editor would.
    QSignalSpy offered(QApplication::clipboard(), &QClipboard::changed);
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {"-quiet", "-selection", "clipboard", "-i", text.fileName()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }));

    // The moment the paste reaches the text: what comes before is the other program's transfer.
    QElapsedTimer clock;
    clock.start();
    qint64 pastedAt = -1;
    QString pasted;
    form.SpinEdit1->OnChange = [&, handler = form.SpinEdit1->OnChange](TSpinEdit& sender) {
        if (pastedAt < 0) {
            pastedAt = clock.elapsed();
            pasted = sender.text();
        }
        handler(sender);
    };
    const int frames = form.GLSceneViewer1->FrameCount();
    ASSERT_TRUE(Xdotool({"key", "ctrl+v", "Up"}));
    // The text is cut to the field's length, drawn, and stepped from the field's minimum, 0,
    // since it is no number; the step moves the point, and a frame shows it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.SpinEdit1->text() == "1" && form.GLSceneViewer1->FrameCount() > frames; },
        10000));
    // A hang check, not a measurement: the bound is many frames.
    EXPECT_LT(clock.elapsed() - pastedAt, 1000);
    EXPECT_EQ(pasted, QString::fromLatin1(digits.left(TSpinEdit::kMaxTextLength)));

    xclip.kill();
    xclip.waitForFinished();
}

} // namespace
} // namespace plandor
