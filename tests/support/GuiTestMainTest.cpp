// The GUI test runner itself: what it does with an error box nobody expected.
#include "feedback/ErrorBox.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace plandor {
namespace {

TEST(GuiTestMainTest, AnUnexpectedErrorBoxFailsTheRunningTestWithItsMessage) {
    EXPECT_NONFATAL_FAILURE(ShowErrorBox(QString::fromUtf8("Súbor sa nedá otvoriť.")),
                            "error box: Súbor sa nedá otvoriť.");
}

TEST(GuiTestMainTest, ATestsOwnPresenterTakesTheBoxAndTheRunnersComesBackAfterIt) {
    // Exactly one failure: the box shown under the test's own presenter is not one.
    EXPECT_NONFATAL_FAILURE(
        {
            {
                const ScopedErrorPresenter expected([](const QString&) {});
                ShowErrorBox("expected");
            }
            ShowErrorBox("after");
        },
        "error box: after");
}

} // namespace
} // namespace plandor
