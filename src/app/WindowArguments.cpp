#include "app/WindowArguments.h"

#include "app/ToolkitOptions.h"

namespace plandor {

WindowArguments ParseArguments(const QStringList& arguments) {
    const CommandLine line = ReadCommandLine(arguments);
    WindowArguments parsed;
    for (const QString& argument : line.program) {
        if (argument == u"--help" || argument == u"-h") {
            parsed.action = WindowArguments::Action::Help;
        } else if (argument == u"--rez") {
            parsed.sectionMode = true;
        } else {
            // The first unknown argument decides, even after --help: a typo is never ignored.
            return {WindowArguments::Action::Refuse,
                    false,
                    QStringLiteral("plandor: neznámy argument „%1“. Pomoc: plandor --help")
                        .arg(argument),
                    {}};
        }
    }
    parsed.forToolkit = line.forToolkit;
    return parsed;
}

QString UsageText() {
    return QStringLiteral("Použitie: plandor [--rez] [--help]\n"
                          "Rez kocky rovinou cez tri body.\n"
                          "  --rez   ukáže v okne obrys rezu, jeho tvar a obsah a dovolí\n"
                          "          uložiť obrázok (SVG, PDF, PNG, TikZ); začne zadaním\n"
                          "          príkladu, PageUp a PageDown krokujú jeho konštrukciu,\n"
                          "          F11 a Esc prepínajú celú obrazovku, Ctrl++ a Ctrl+−\n"
                          "          zväčšujú a zmenšujú čiary, mená a text\n"
                          "  --help  vypíše túto pomoc\n");
}

} // namespace plandor
