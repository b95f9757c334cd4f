#pragma once

#include <QString>

#include <functional>

namespace plandor {

// Shows an error message box titled with the application's title. Tests install a
// presenter of their own to see what would have been shown.
using ErrorPresenter = std::function<void(const QString& message)>;
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);
void ShowErrorBox(const QString& message);

// The message of the exception being handled; call only inside a catch block.
QString CurrentExceptionMessage();

// Runs one event handler. An exception that escapes the outermost handler of this event
// goes to the error box and the program goes on; inside a nested handler (a Value write
// running OnChange) it unwinds the outer handler too, as it would without the guard.
void RunHandler(const std::function<void()>& handler);

} // namespace plandor
