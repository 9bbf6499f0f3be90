// SPDX-License-Identifier: MIT
// libFuzzer target for the settings-file reader. Any bytes are a possible scansapunti.ini
// (a hand-edited one, a half-written one, one from another program); reading them must
// never go wrong, and whatever the reader leaves in Impostazioni must survive a write and
// a second read.
//
// What a write keeps, and so what is compared after it:
// - every value the reader can leave, since texts come from Windows-1252 bytes and always
//   convert back, and numbers are written in their plain decimal form;
// - except a carriage return inside a text (a lone CR does not end a line when reading,
//   but the writer turns line breaks into blanks): the comparison expects a blank there.
// The deck style and the two value orders are compared as they are, because the reader
// never leaves two deck styles chosen, nor both orders ticked.
#include "filesettings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Richiedi(bool condizione, const char* cosa) {
    if (condizione) return;
    std::fprintf(stderr, "fuzz_filesettings: %s\n", cosa);
    std::abort();
}

std::string SenzaCR(std::string t) {
    std::replace(t.begin(), t.end(), '\r', ' ');
    return t;
}

// The values a write and a read give back, by the rules above.
Impostazioni DopoScrittura(Impostazioni imp) {
    for (auto& nome : imp.Nome)
        nome = SenzaCR(nome);
    for (auto& cartelle : imp.FileSuoni)
        for (auto& t : cartelle)
            t = SenzaCR(t);
    for (auto& riga : imp.Top10) {
        riga.nome = SenzaCR(riga.nome);
        riga.punteggio = SenzaCR(riga.punteggio);
        riga.puntialtri = SenzaCR(riga.puntialtri);
    }
    return imp;
}

// The writer's output is always 32 lines ended by CR LF, with no other CR or LF.
void ControllaForma(const std::string& testo) {
    int righe = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\n') {
            Richiedi(i > 0 && testo[i - 1] == '\r', "LF without CR in the written file");
            ++righe;
        } else if (testo[i] == '\r') {
            Richiedi(i + 1 < testo.size() && testo[i + 1] == '\n', "CR inside a written line");
        }
    }
    Richiedi(righe == 32, "the written file is not 32 lines");
    Richiedi(!testo.empty() && testo.back() == '\n', "the written file lacks its last CR LF");
    Richiedi(testo.rfind("[Scansapunti'95]\r\n", 0) == 0, "the written file lacks its section");
}

bool AlmenoUnMazzo(const Impostazioni& imp) {
    return std::count(imp.carte.begin(), imp.carte.end(), true) == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    const std::string_view bytes(reinterpret_cast<const char*>(dati), quanti);
    const Impostazioni iniziali;

    Impostazioni letta = iniziali;
    const EsitoFile esito = LeggiTesto(bytes, letta);
    switch (esito.stato) {
    case EsitoFile::Stato::Riuscito:
        Richiedi(esito.riga == 0 && esito.campo == 0, "a good read names a line");
        break;
    case EsitoFile::Stato::Ignorato:
        Richiedi(esito.riga == 1, "an ignored file names a line other than the first");
        Richiedi(letta == iniziali, "an ignored file changed a value");
        break;
    case EsitoFile::Stato::Fallito:
        Richiedi(esito.riga >= 1 && esito.riga <= 32, "a failed read names no line of the file");
        Richiedi(esito.campo >= 0 && esito.campo <= 4, "a failed read names no field");
        Richiedi(!esito.messaggio.testo.empty(), "a failed read has no message");
        break;
    }
    Richiedi(AlmenoUnMazzo(letta), "not exactly one deck style chosen");
    Richiedi(letta.val_cre == 0 || letta.val_dec == 0, "both value orders ticked");

    // Whatever was read, good or partial, is a state the game can be in and write.
    const std::string scritto = ComponiTesto(letta);
    ControllaForma(scritto);
    Impostazioni riletta = iniziali;
    const EsitoFile esito2 = LeggiTesto(scritto, riletta);
    Richiedi(esito2.stato == EsitoFile::Stato::Riuscito, "a written file does not read back");
    Richiedi(riletta == DopoScrittura(letta), "a written file reads back different values");
    Richiedi(ComponiTesto(riletta) == scritto, "a second write differs from the first");
    return 0;
}
