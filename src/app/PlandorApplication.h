#pragma once

#include "feedback/Beep.h"
#include "feedback/ErrorBox.h"

#include <QApplication>
#include <QTranslator>

class QLocale;

namespace plandor {

// Loads Qt's own texts (a field's context menu, the standard dialogs) in the language of
// `locale` and installs them on the application; false where Qt has none for it, and then
// they stay English. The translator must outlive its use.
bool InstallQtTranslation(QTranslator& translator, const QLocale& locale);

// The application object: errors go to a message box and refused keys beep while it lives; an
// exception that escapes the dispatch of one event is shown and the next event goes on. Qt's
// own texts speak the user's language; the program's own are Slovak in every case.
class PlandorApplication : public QApplication {
public:
    PlandorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ScopedErrorPresenter errorBox_;
    ScopedBeepSound beep_;
    QTranslator qtTexts_;
};

} // namespace plandor
