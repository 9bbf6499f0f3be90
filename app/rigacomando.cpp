// SPDX-License-Identifier: MIT
#include "rigacomando.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The toolkit's standard options that take a value ("-style fusion" or "-style=fusion"), and
// those that take none. Each may be written with one dash or two.
constexpr std::array ConValore{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title"};
// These options are accepted only without "=value"; "-reverse=1" is reported as unknown.
constexpr std::array SenzaValore{"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Linear search; each const char* entry is compared as a string_view, so only exact,
// case-sensitive names match.
template <typename Elenco> bool Tra(const Elenco& elenco, std::string_view nome) {
    return std::find(elenco.begin(), elenco.end(), nome) != elenco.end();
}

// Every error message ends with the same hint to run --help.
RigaComando Errore(std::string testo) {
    return {RigaComando::Azione::Errore, std::move(testo) + " (try --help)"};
}

} // namespace

// Arguments are read left to right and the first decision wins: "--help foo" shows the help, but
// "foo --help" is an error. With no arguments, or only toolkit options, the result is Gioca.
RigaComando LeggiRigaComando(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return {RigaComando::Azione::Aiuto, {}};
        if (arg == "--version") return {RigaComando::Azione::Versione, {}};
        // A bare word or a lone "-" is not an option at all.
        if (arg.size() < 2 || arg[0] != '-')
            return Errore("unexpected argument '" + std::string(arg) + "'");
        // One or two leading dashes are removed, so "--style=fusion" and "-style=fusion" both
        // become "style=fusion"; "---style" leaves "-style", which is unknown.
        std::string_view nome = arg.substr(arg[1] == '-' ? 2 : 1);
        const auto uguale = nome.find('=');
        const bool valoreUnito = uguale != std::string_view::npos;
        if (valoreUnito) nome = nome.substr(0, uguale);
        if (Tra(ConValore, nome)) {
            // A value given separately is the next argument: i moves past it so the loop skips it.
            // "-style" as the last argument has no value and is an error.
            if (!valoreUnito && ++i >= argc)
                return Errore("option '" + std::string(arg) + "' needs a value");
            continue;
        }
        if (!valoreUnito && Tra(SenzaValore, nome)) continue;
        return Errore("unknown option '" + std::string(arg) + "'");
    }
    // Nothing refused: the default action, Gioca, with an empty error.
    return {};
}

// dove appears verbatim on the last line.
std::string TestoAiuto(std::string_view dove) {
    return "Usage: scansapunti [--help] [--version]\n"
           "\n"
           "Scansapunti: four-seat Tressette against three computer players, where the\n"
           "lowest score wins. Start it without options to play.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "The toolkit's standard options (-platform, -style, -reverse, ...) are accepted.\n"
           "For a larger table set QT_SCALE_FACTOR, for example QT_SCALE_FACTOR=1.5.\n"
           "Settings, names, the top ten and the games won: " +
           std::string(dove) + "\n";
}
