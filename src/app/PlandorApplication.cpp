#include "app/PlandorApplication.h"

#include <QMessageBox>

namespace plandor {

namespace {

void ShowMessageBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          message);
}

} // namespace

PlandorApplication::PlandorApplication(int& argc, char** argv)
    : QApplication(argc, argv), errorBox_(ShowMessageBox), beep_(QApplication::beep) {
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
