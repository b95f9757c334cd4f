#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace plandor {

// Whether an X command-line tool (xdotool, xclip) is installed.
inline bool HasXTool(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Runs xdotool to its end: input that reaches the program through the X server, as a user's
// does. Returns whether it succeeded.
inline bool Xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace plandor
