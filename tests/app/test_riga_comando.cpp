// SPDX-License-Identifier: MIT
// The game's command line: what it accepts, what it refuses, and how it says so.
#include "rigacomando.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Azione = RigaComando::Azione;

RigaComando Leggi(std::vector<const char*> argomenti) {
    argomenti.insert(argomenti.begin(), "scansapunti");
    return LeggiRigaComando(static_cast<int>(argomenti.size()), argomenti.data());
}

struct Caso {
    const char* nome;
    std::vector<const char*> argomenti;
    Azione azione;
    const char* errore; // for Errore, the one line
};

class RigaComandoCasi : public ::testing::TestWithParam<Caso> {};

TEST_P(RigaComandoCasi, Azione) {
    const Caso& c = GetParam();
    const RigaComando r = Leggi(c.argomenti);
    EXPECT_EQ(r.azione, c.azione);
    EXPECT_EQ(r.errore, c.errore);
}

INSTANTIATE_TEST_SUITE_P(
    Tutti, RigaComandoCasi,
    ::testing::Values(
        Caso{"Nulla", {}, Azione::Gioca, ""}, Caso{"Help", {"--help"}, Azione::Aiuto, ""},
        Caso{"H", {"-h"}, Azione::Aiuto, ""}, Caso{"Version", {"--version"}, Azione::Versione, ""},
        // The toolkit's own options pass, with one dash or two, the value apart or joined.
        Caso{"OpzioniDelToolkit",
             {"-platform", "offscreen", "--style=fusion", "-reverse"},
             Azione::Gioca,
             ""},
        Caso{"ToolkitPoiHelp", {"--platform", "xcb", "--help"}, Azione::Aiuto, ""},
        // The first word that is not ours nor the toolkit's stops everything.
        Caso{"Sconosciuta",
             {"--bogus", "--help"},
             Azione::Errore,
             "unknown option '--bogus' (try --help)"},
        Caso{"MenoV", {"-v"}, Azione::Errore, "unknown option '-v' (try --help)"},
        Caso{"FlagConValore",
             {"-reverse=1"},
             Azione::Errore,
             "unknown option '-reverse=1' (try --help)"},
        Caso{"MancaIlValore",
             {"-style"},
             Azione::Errore,
             "option '-style' needs a value (try --help)"},
        Caso{"Argomento",
             {"partita.ini"},
             Azione::Errore,
             "unexpected argument 'partita.ini' (try --help)"},
        Caso{"Trattino", {"-"}, Azione::Errore, "unexpected argument '-' (try --help)"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST(RigaComando, LAiutoDiceDoveSonoLeImpostazioni) {
    const std::string testo = TestoAiuto("/casa/.config/scansapunti/scansapunti.ini");
    EXPECT_EQ(testo.rfind("Usage: scansapunti", 0), 0U);
    EXPECT_NE(testo.find("--version"), std::string::npos);
    EXPECT_NE(testo.find("/casa/.config/scansapunti/scansapunti.ini\n"), std::string::npos);
}

} // namespace
