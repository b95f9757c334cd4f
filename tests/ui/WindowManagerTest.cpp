// The main window under a window manager that frames it (run by with-openbox): the frame, not
// the client area, stands at the stored place with the stored size.
#include "support/OuterFrame.h"
#include "support/RectPrinter.h"
#include "ui/TForm1.h"

#include <QTest>

#include <gtest/gtest.h>

namespace plandor {
namespace {

TEST(UnderAWindowManager, TheFrameStandsAtTheStoredPlaceWithTheStoredOuterSize) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect stored(192, 114, 1088, 750);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OuterFrame(form) == stored; }));
    const auto frame = OuterFrame(form);
    ASSERT_TRUE(frame) << "no window manager published the frame's extents";
    EXPECT_EQ(*frame, stored);
    // A frame, so a client area smaller than the outer size.
    EXPECT_LT(form.height(), stored.height());
}

TEST(UnderAWindowManager, ASizeTheUserChoseStays) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return OuterFrame(form) == QRect(192, 114, 1088, 750); }));
    form.resize(700, 500);
    form.move(100, 100);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return OuterFrame(form).value_or(QRect()).topLeft() == QPoint(100, 100); }));
    EXPECT_EQ(form.size(), QSize(700, 500));
}

} // namespace
} // namespace plandor
