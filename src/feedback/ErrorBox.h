#pragma once

#include "feedback/ScopedReplacement.h"

#include <QString>

#include <functional>

namespace plandor {

// How an error reaches the user. Until the application installs its message box, or a test
// its own presenter, an error is written to standard error.
using ErrorPresenter = std::function<void(const QString& message)>;

class ScopedErrorPresenter : ScopedReplacement<ErrorPresenter> {
public:
    explicit ScopedErrorPresenter(ErrorPresenter presenter);
};

void ShowErrorBox(const QString& message);

// The message of the exception being handled; call only inside a catch block.
QString CurrentExceptionMessage();

// Runs one event handler. An exception that escapes the outermost handler of an event goes to
// the error box and the program goes on. A nested handler (OnChange run by a Value write inside
// another handler) runs inside Qt's signal dispatch, which exceptions must not cross: its
// failure is kept, and the write that ran it calls RethrowNestedFailure once Qt has returned,
// so the failure still ends the outer handler.
void RunHandler(const std::function<void()>& handler);
void RethrowNestedFailure();

} // namespace plandor
