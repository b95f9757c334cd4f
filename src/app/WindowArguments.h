#pragma once

#include <QStringList>

namespace plandor {

// What the command line asks for. It is read before the toolkit starts, so that --help and a
// wrong argument are answered without a display; the toolkit's own options are passed over.
struct WindowArguments {
    enum class Action { Run, Help, Refuse };
    Action action = Action::Run;
    bool sectionMode = false; // --rez: the section outlined, named and saved from the window
    QString message;          // Refuse: the Slovak sentence for standard error
    QStringList forToolkit;   // Run: the command line as the toolkit is to get it
};

// `arguments` without the program's name.
WindowArguments ParseArguments(const QStringList& arguments);

// The short Slovak usage --help prints.
QString UsageText();

} // namespace plandor
