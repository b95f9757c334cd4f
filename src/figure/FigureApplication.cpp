#include "figure/FigureApplication.h"

#include <QGuiApplication>

#include <cstdio>

namespace plandor::figure {

namespace {

char kProgramName[] = "plandor";
char kPlatformOption[] = "-platform";
constexpr char kOffscreen[] = "offscreen";

QtMessageHandler previousHandler = nullptr;

// Set by the FigureApplication that started Qt, for as long as it runs.
std::optional<std::string> startFailure;

// Qt's notes about its surroundings (XDG_RUNTIME_DIR not set, libpng's warnings, a platform
// plugin it could not load) are English and nothing a user of the command can act on; its own
// Slovak messages say what went wrong. Only Qt's critical and fatal messages, about a real
// failure, still reach the terminal.
void KeepOnlyFailures(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Whether Qt runs on one of the platforms `asked` lists as QT_QPA_PLATFORM does ("wayland;xcb",
// "xcb:nograb"), rather than on the fallback after them.
bool RunsOn(const QByteArray& asked) {
    const QString running = QGuiApplication::platformName();
    for (const QString& entry : QString::fromLocal8Bit(asked).split(u';')) {
        if (entry.section(u':', 0, 0).compare(running, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

FigureApplication::FigureApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    previousHandler = qInstallMessageHandler(KeepOnlyFailures);
    // An empty variable is as good as unset, as Qt itself reads it.
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    // Qt tries a list in order and aborts only when none starts; offscreen, shipped with Qt GUI
    // and needing no display, always does.
    platforms_ = asked.isEmpty() ? kOffscreen : asked.toStdString() + ';' + kOffscreen;
    argv_[argc_++] = kProgramName;
    argv_[argc_++] = kPlatformOption;
    argv_[argc_++] = platforms_.data();
    application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
    if (!asked.isEmpty() && !RunsOn(asked))
        startFailure =
            "grafická knižnica Qt sa nespustila (QT_QPA_PLATFORM=" + asked.toStdString() + ")";
}

FigureApplication::~FigureApplication() {
    if (!application_)
        return;
    application_.reset();
    startFailure.reset();
    qInstallMessageHandler(previousHandler);
}

std::optional<std::string> FigureApplication::Failure() const {
    return startFailure;
}

} // namespace plandor::figure
