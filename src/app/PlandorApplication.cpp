#include "app/PlandorApplication.h"

#include "app/ErrorBox.h"

namespace plandor {

PlandorApplication::PlandorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("plandor"));
    setApplicationDisplayName(QStringLiteral("Plandor"));
}

bool PlandorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowErrorBox(CurrentExceptionMessage());
        return true;
    }
}

} // namespace plandor
