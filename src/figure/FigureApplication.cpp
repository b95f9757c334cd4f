#include "figure/FigureApplication.h"

#include <QGuiApplication>

namespace plandor::figure {

namespace {

char kProgramName[] = "plandor";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

} // namespace

FigureApplication::FigureApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    argv_[argc_++] = kProgramName;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        argv_[argc_++] = kPlatformOption;
        argv_[argc_++] = kOffscreen;
    }
    application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

FigureApplication::~FigureApplication() = default;

} // namespace plandor::figure
