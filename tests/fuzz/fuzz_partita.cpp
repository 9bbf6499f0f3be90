// SPDX-License-Identifier: MIT
// libFuzzer target for the interrupted game's file. Any bytes may be found in its place (a
// half-written file, a hand-edited one, one from a later version); reading them must never
// go wrong, and a file that is accepted must be a game the rules can play on.
//
// The file ends with a check of everything before it, which random bytes almost never
// match. So that the fuzzer also reaches what comes after the check, an input whose first
// byte is even has its check made for it: the rest of the input, ended by a line end, gets
// the right check line appended. (A file of ours begins with "[", which is odd, so such
// inputs are read as they are.)
//
// For an accepted file:
// - writing it again gives the same bytes (only the game's own form is accepted);
// - the game state it gives passes the engine's own consistency checks;
// - the game goes on from that point to the end of the hand without a fault.
#include "esperto.h"
#include "giocatori.h"
#include "partita.h"
#include "partitasalvata.h"
#include "ripresa.h"
#include "verifica.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Richiedi(bool condizione, const char* cosa, const std::string& dettaglio = {}) {
    if (condizione) return;
    std::fprintf(stderr, "fuzz_partita: %s %s\n", cosa, dettaglio.c_str());
    std::abort();
}

// A screen that only remembers which timers are running and whether the sheet is up.
class SchermoTimer : public SchermoMuto {
public:
    bool timer[4] = {};
    bool tabella = false;
    void AvviaTimer(int n) override { timer[n] = true; }
    void FermaTimer(int n) override { timer[n] = false; }
    void MostraTabella() override { tabella = true; }
    void NascondiTabella() override { tabella = false; }
};

void GiocaFinoAllaTabella(Modulo& m, SchermoTimer& s) {
    for (int passo = 0; passo < 200 && !s.tabella; ++passo) {
        if (s.timer[2]) {
            TickTimer2(m, s);
        } else if (s.timer[3]) {
            TickTimer3(m, s);
        } else if (s.timer[1]) {
            TickTimer1(m, s);
        } else {
            Richiedi(!m.Occupato, "the game waits for nobody", Descrivi(m));
            int legale = 0;
            for (int k = 10; k >= 1; --k)
                if (PuoGiocare(m, k)) legale = k;
            Richiedi(legale != 0, "the human has no card to play", Descrivi(m));
            ClickSinistro(m, s, legale);
        }
        Richiedi(ControllaStato(m).empty(), "the game went wrong:", ControllaStato(m));
    }
    Richiedi(s.tabella, "the hand does not end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    std::string testo(reinterpret_cast<const char*>(dati), quanti);
    if (!testo.empty() && (static_cast<unsigned char>(testo[0]) & 1U) == 0) {
        testo.erase(0, 1);
        if (testo.empty() || testo.back() != '\n') testo += '\n';
        testo += RigaControllo(testo);
    }

    PartitaSalvata p;
    const EsitoPartita esito = LeggiTestoPartita(testo, p);
    if (!esito.riuscito) {
        Richiedi(!esito.dettaglio.empty(), "a refused file says nothing about why");
        return 0;
    }
    Richiedi(ComponiPartita(p) == testo, "an accepted file does not write back the same");

    // The computer seats play on as the classic player or, for every other file, as the
    // expert, which reasons on the hand's order of play that the file carries.
    static GiocatoreClassico classico;
    static GiocatoreEsperto esperto(1, 8);
    Modulo m;
    for (int k = 2; k <= 4; ++k)
        m.Giocatori[k] = quanti % 2 == 0 ? static_cast<Giocatore*>(&classico) : &esperto;
    RiempiNomiSemi(m);
    ImpostaVelocita(m, 7);
    ImpostaPausa(m, 7);
    CopiaPartita(p.m, m);
    Richiedi(ControllaStato(m).empty(), "an accepted file is not a sound game:", ControllaStato(m));
    SchermoTimer s;
    ProseguiPartita(m, s, p);
    GiocaFinoAllaTabella(m, s);
    return 0;
}
