#include "app/PlandorApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

namespace plandor {

namespace {

void ShowMessageBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          message);
}

} // namespace

bool InstallQtTranslation(QTranslator& translator, const QLocale& locale) {
    if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

PlandorApplication::PlandorApplication(int& argc, char** argv)
    : QApplication(argc, argv), errorBox_(ShowMessageBox), beep_(QApplication::beep) {
    setApplicationName(QStringLiteral("plandor"));
    setApplicationDisplayName(QStringLiteral("Plandor"));
    // Lets the desktop match the window to its launcher entry (needed on Wayland).
    setDesktopFileName(QStringLiteral(PLANDOR_APP_ID));
    InstallQtTranslation(qtTexts_, QLocale());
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
