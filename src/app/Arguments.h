#pragma once

#include <QStringList>

namespace plandor {

// What the command line asks for, once Qt has taken its own options (-platform, -display, ...).
struct Arguments {
    enum class Action { Run, Help, Refuse };
    Action action = Action::Run;
    bool sectionMode = false; // --rez: the section outlined, named and saved from the window
    QString message;          // Refuse: the Slovak sentence for standard error
};

// `arguments` without the program's name.
Arguments ParseArguments(const QStringList& arguments);

// The short Slovak usage --help prints.
QString UsageText();

} // namespace plandor
