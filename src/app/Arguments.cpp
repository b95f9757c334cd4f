#include "app/Arguments.h"

#include <algorithm>
#include <array>

namespace plandor {
namespace {

// The toolkit's options (Qt's widgets, GUI and X11 parts); it takes them out of argv itself.
// Each is written with one dash or two, and the valued ones also as -option=value.
constexpr std::array kToolkitOptionsWithValue = {
    u"platform",    u"platformpluginpath", u"platformtheme", u"plugin",  u"qwindowgeometry",
    u"qwindowicon", u"qwindowtitle",       u"session",       u"display", u"geometry",
    u"style",       u"stylesheet",         u"name",          u"visual",  u"qmljsdebugger",
};
constexpr std::array kToolkitFlags = {u"reverse", u"widgetcount", u"nograb", u"dograb", u"sync"};

// The option's name without its dashes and any =value; empty for what is no such option.
QStringView ToolkitOptionName(QStringView argument, bool& hasInlineValue) {
    if (!argument.startsWith(u'-') || argument == u"-" || argument == u"--")
        return {};
    argument = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = argument.indexOf(u'=');
    hasInlineValue = equals >= 0;
    return hasInlineValue ? argument.left(equals) : argument;
}

} // namespace

Arguments ParseArguments(const QStringList& arguments) {
    Arguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        bool hasInlineValue = false;
        const QStringView option = ToolkitOptionName(argument, hasInlineValue);
        const auto is = [&](const auto& names) {
            return !option.isEmpty() && std::ranges::any_of(names, [&](const char16_t* name) {
                return option == QStringView(name);
            });
        };
        if (is(kToolkitOptionsWithValue)) {
            if (!hasInlineValue)
                ++i; // its value, whatever it looks like
        } else if (is(kToolkitFlags) && !hasInlineValue) {
            continue;
        } else if (argument == u"--help" || argument == u"-h") {
            parsed.action = Arguments::Action::Help;
        } else if (argument == u"--rez") {
            parsed.sectionMode = true;
        } else {
            // The first unknown argument decides, even after --help: a typo is never ignored.
            return {Arguments::Action::Refuse, false,
                    QStringLiteral("plandor: neznámy argument „%1“. Pomoc: plandor --help")
                        .arg(argument)};
        }
    }
    return parsed;
}

QString UsageText() {
    return QStringLiteral("Použitie: plandor [--rez] [--help]\n"
                          "Rez kocky rovinou cez tri body.\n"
                          "  --rez   ukáže v okne obrys rezu, jeho tvar a obsah a dovolí\n"
                          "          uložiť obrázok (SVG, PDF, PNG, TikZ)\n"
                          "  --help  vypíše túto pomoc\n");
}

} // namespace plandor
