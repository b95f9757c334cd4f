#include "figure/FigureApplication.h"

#include <QGuiApplication>

#include <cstdio>

namespace plandor::figure {

namespace {

char kProgramName[] = "plandor";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

QtMessageHandler previousHandler = nullptr;

// Qt's notes about its surroundings (XDG_RUNTIME_DIR not set, libpng's warnings) are English
// and nothing a user of the command can act on; its own Slovak messages say what went wrong.
// Only Qt's critical and fatal messages, about a real failure, still reach the terminal.
void KeepOnlyFailures(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

FigureApplication::FigureApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    previousHandler = qInstallMessageHandler(KeepOnlyFailures);
    argv_[argc_++] = kProgramName;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        argv_[argc_++] = kPlatformOption;
        argv_[argc_++] = kOffscreen;
    }
    application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

FigureApplication::~FigureApplication() {
    if (!application_)
        return;
    application_.reset();
    qInstallMessageHandler(previousHandler);
}

} // namespace plandor::figure
