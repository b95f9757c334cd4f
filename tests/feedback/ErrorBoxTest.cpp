#include "feedback/ErrorBox.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace plandor {
namespace {

struct ErrorBoxTest : testing::Test {
    QStringList shown;
    const ScopedErrorPresenter presenter{[this](const QString& message) { shown << message; }};
};

TEST_F(ErrorBoxTest, AFailingHandlerIsShownAndTheCallerGoesOn) {
    RunHandler([] { throw std::runtime_error("kaput"); });
    RunHandler([] { throw 42; });
    EXPECT_EQ(shown, (QStringList{"kaput", "Neznáma chyba."}));
}

// A nested handler runs inside Qt's signal dispatch: its failure must not leave it as an
// exception, yet must still end the outer handler once the write that ran it returns.
TEST_F(ErrorBoxTest, ANestedFailureEndsTheOuterHandlerAfterTheWriteReturns) {
    bool innerReturned = false;
    bool outerWentOn = false;
    RunHandler([&] {
        RunHandler([] { throw std::runtime_error("inner"); });
        innerReturned = true;
        RethrowNestedFailure(); // what a Value write does when Qt has returned
        outerWentOn = true;
    });
    EXPECT_TRUE(innerReturned);
    EXPECT_FALSE(outerWentOn);
    EXPECT_EQ(shown, QStringList{"inner"});
}

TEST_F(ErrorBoxTest, ANestedFailureNobodyRethrowsIsShownWhenTheOuterHandlerEnds) {
    RunHandler([] { RunHandler([] { throw std::runtime_error("inner"); }); });
    EXPECT_EQ(shown, QStringList{"inner"});
    RunHandler([] {});
    EXPECT_EQ(shown, QStringList{"inner"}) << "shown once";
}

TEST_F(ErrorBoxTest, AScopedPresenterIsUndoneOnEveryPath) {
    QStringList inner;
    try {
        const ScopedErrorPresenter replaced([&](const QString& m) { inner << m; });
        ShowErrorBox("while replaced");
        throw std::runtime_error("leaving early");
    } catch (const std::runtime_error&) {
    }
    ShowErrorBox("after");
    EXPECT_EQ(inner, QStringList{"while replaced"});
    EXPECT_EQ(shown, QStringList{"after"});
}

} // namespace
} // namespace plandor
