#pragma once

#include "feedback/Beep.h"
#include "feedback/ErrorBox.h"

#include <QApplication>

namespace plandor {

// The application object: errors go to a message box and refused keys beep while it lives; an
// exception that escapes the dispatch of one event is shown and the next event goes on.
class PlandorApplication : public QApplication {
public:
    PlandorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ScopedErrorPresenter errorBox_;
    ScopedBeepSound beep_;
};

} // namespace plandor
