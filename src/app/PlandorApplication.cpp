#include "app/PlandorApplication.h"

#include "app/ErrorBox.h"

namespace plandor {

PlandorApplication::PlandorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("plandor"));
    setApplicationDisplayName(QStringLiteral("Plandor"));
    // Lets the desktop match the window to its launcher entry (needed on Wayland).
    setDesktopFileName(QStringLiteral(PLANDOR_APP_ID));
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
