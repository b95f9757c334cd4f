#include "rez/Usage.h"

#include <algorithm>

#include "request/Arguments.h"

namespace plandor::rez {

const std::string& Usage() {
    static const std::string usage = [] {
        std::string text = "Použitie: plandor-rez X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3 [VOĽBY]\n"
                           "          plandor-rez K=MIESTO L=MIESTO M=MIESTO [VOĽBY]\n"
                           "Vypočíta rez kocky s hranou S (predvolene 4, stred v začiatku "
                           "sústavy) rovinou\n"
                           "cez tri body. Čísla sa zapisujú ako v okne programu Plandor "
                           "(aj $FF, 0x1F).\n"
                           "S hranou a (--cube a) sú dĺžky aj súradnice násobky a.\n"
                           "Bod na kocke: vrchol E, stred hrany AE, bod hrany AE:1:2 "
                           "(|AK| : |KE| = 1 : 2),\n"
                           "bod priamky AE@3/2 (A + 3/2 · (E − A)), stred steny ABCD, bod "
                           "roviny steny\n"
                           "ABFE@1/4;1/2 (A + 1/4 · (B − A) + 1/2 · (E − A)), bod "
                           "uhlopriečky steny\n"
                           "alebo kocky ako bod hrany (AC, AC:1:3, AC@3/2, AG:1:2), stred "
                           "kocky ABCDEFGH,\n"
                           "súradnice [1;-2;1/2].\n"
                           "Bod so znakmi ; [ ] sa v shelli píše v úvodzovkách: "
                           "'N=ABFE@1/4;1/2'.\n"
                           "SÚBOR - je štandardný výstup.\n"
                           "Voľby:\n";
        for (const request::OptionHelp& option : request::Options()) {
            std::string words = "  " + std::string(option.name);
            if (!option.placeholder.empty())
                words += " " + std::string(option.placeholder);
            // Columns by characters, not bytes: the placeholders have letters outside ASCII.
            const auto width = static_cast<std::size_t>(std::count_if(
                words.begin(), words.end(), [](char c) { return (c & 0xC0) != 0x80; }));
            text += words + std::string(width < 18 ? 18 - width : 1, ' ') +
                    std::string(option.help) + "\n";
        }
        return text;
    }();
    return usage;
}

} // namespace plandor::rez
