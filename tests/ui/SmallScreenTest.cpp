// The main window on a screen lower, or also narrower, than it (run by with-openbox on such a
// screen): the whole frame stays inside the screen's available area, and the scroll bars bring
// every field and the credit link into view.
#include "support/OuterFrame.h"
#include "support/RectPrinter.h"
#include "ui/TCreditLink.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace plandor {
namespace {

constexpr QRect kStoredFrame(192, 114, 1088, 750);
constexpr QSize kStoredOuterSize = kStoredFrame.size();

struct SmallScreenTest : testing::Test {
    TForm1 form;
    QRect available;

    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        available = form.screen()->availableGeometry();
        ASSERT_FALSE(available.contains(kStoredFrame))
            << "meant for a screen without room for the stored place";
        // Settled once the client area is fitted to the window manager's frame.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const auto frame = OuterFrame(form);
            return frame && frame->size() == kStoredOuterSize.boundedTo(available.size());
        })) << "no frame of the expected size";
    }
};

TEST_F(SmallScreenTest, TheWholeFrameLiesInsideTheAvailableArea) {
    const auto frame = OuterFrame(form);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(available.contains(*frame))
        << testing::PrintToString(*frame) << " on " << testing::PrintToString(available);
    // Smaller only where the screen is.
    EXPECT_EQ(frame->size(), kStoredOuterSize.boundedTo(available.size()));
}

TEST_F(SmallScreenTest, ScrollingBringsEveryFieldAndTheCreditLinkIntoView) {
    QScrollArea& area = *form.ScrollArea();
    std::vector<QWidget*> targets(form.Fields().begin(), form.Fields().end());
    targets.push_back(form.Label16);
    // Inside the scroll area's viewport, and so on the screen.
    const auto inView = [&](const QWidget& w) {
        return area.viewport()->rect().contains(
                   QRect(w.mapTo(area.viewport(), QPoint(0, 0)), w.size())) &&
               available.contains(QRect(w.mapToGlobal(QPoint(0, 0)), w.size()));
    };
    for (QWidget* target : targets) {
        // As the scroll bars would: the whole widget, where ensureWidgetVisible would take only
        // a field's text cursor.
        const QRect place(target->mapTo(area.widget(), QPoint(0, 0)), target->size());
        area.ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                           place.height() / 2 + 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(inView(*target)) << target->objectName().toStdString();
    }
}

} // namespace
} // namespace plandor
