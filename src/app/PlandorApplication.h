#pragma once

#include <QApplication>

namespace plandor {

// The application object: catches an exception that escapes the dispatch of one event,
// shows it in the error box and goes on with the next event.
class PlandorApplication : public QApplication {
public:
    PlandorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace plandor
