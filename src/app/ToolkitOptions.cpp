#include "app/ToolkitOptions.h"

#include <algorithm>
#include <array>

namespace plandor {
namespace {

struct OptionKind {
    const char16_t* name;
    bool takesValue;
};

// The options a Qt 6.4 application takes on X11: QGuiApplication's, its two for X11,
// QApplication's and the two grab options of Qt's debugging guide; then what the X11 platform
// reads as well (-title, -icon, -name, -visual), and -sync, which older Qt read and plandor has
// always passed over.
constexpr std::array kToolkitOptions = {
    OptionKind{u"platform", true},      OptionKind{u"platformpluginpath", true},
    OptionKind{u"platformtheme", true}, OptionKind{u"plugin", true},
    OptionKind{u"qmljsdebugger", true}, OptionKind{u"qwindowgeometry", true},
    OptionKind{u"qwindowicon", true},   OptionKind{u"qwindowtitle", true},
    OptionKind{u"reverse", false},      OptionKind{u"session", true},
    OptionKind{u"display", true},       OptionKind{u"geometry", true},
    OptionKind{u"style", true},         OptionKind{u"stylesheet", true},
    OptionKind{u"widgetcount", false},  OptionKind{u"nograb", false},
    OptionKind{u"dograb", false},       OptionKind{u"title", true},
    OptionKind{u"icon", true},          OptionKind{u"name", true},
    OptionKind{u"visual", true},        OptionKind{u"sync", false},
};

struct Match {
    const OptionKind* kind;
    std::optional<QString> inlineValue;
};

// The toolkit's option `argument` is, with the value written after "="; nullopt for anything
// else, a flag given a value among it.
std::optional<Match> MatchOption(const QString& argument) {
    if (!argument.startsWith(u'-'))
        return std::nullopt;
    const QStringView written = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = written.indexOf(u'=');
    const QStringView name = equals >= 0 ? written.left(equals) : written;
    const auto kind = std::ranges::find_if(kToolkitOptions, [&](const OptionKind& option) {
        return name == QStringView(option.name);
    });
    if (kind == kToolkitOptions.end() || (equals >= 0 && !kind->takesValue))
        return std::nullopt;
    if (equals < 0)
        return Match{kind, std::nullopt};
    return Match{kind, written.mid(equals + 1).toString()};
}

} // namespace

std::optional<QString> CommandLine::toolkitValue(QStringView name) const {
    std::optional<QString> value;
    for (const ToolkitOption& option : toolkit) {
        if (option.name == name && option.value)
            value = option.value;
    }
    return value;
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const std::optional<Match> match = MatchOption(arguments[i]);
        if (!match) {
            line.program << arguments[i];
            line.forToolkit << arguments[i];
            continue;
        }
        ToolkitOption option{QStringView(match->kind->name).toString(), match->inlineValue};
        if (match->kind->takesValue && !option.value && i + 1 < arguments.size())
            option.value = arguments[++i];
        line.forToolkit << u'-' + option.name;
        if (option.value)
            line.forToolkit << *option.value;
        line.toolkit << option;
    }
    return line;
}

} // namespace plandor
