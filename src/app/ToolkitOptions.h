#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace plandor {

// One of the toolkit's own options found on a command line.
struct ToolkitOption {
    QString name;                 // without its dashes
    std::optional<QString> value; // nullopt for a flag, or a valued option with nothing after it
};

// A command line read for the options Qt 6.4 documents for its applications on X11. Each is
// written with one dash or two; a valued one takes the next argument, whatever it looks like,
// or the text after "=" in the same argument.
struct CommandLine {
    QList<ToolkitOption> toolkit; // the toolkit's options, in order
    QStringList program;          // every other argument, in order
    // The whole command line as the toolkit is to get it: it reads "-option=value" only for a
    // few of its options, so each valued option is written as two arguments.
    QStringList forToolkit;

    // The value the last option called `name` gives; nullopt when none does.
    std::optional<QString> toolkitValue(QStringView name) const;
};

// `arguments` without the program's name.
CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace plandor
