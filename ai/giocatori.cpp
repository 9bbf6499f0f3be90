// SPDX-License-Identifier: MIT
#include "giocatori.h"

#include "sceglicarta.h"

#include <cstdint>

namespace {

// Our own mapping of a 32-bit draw to [0, n), the same with every standard library.
int Tra(std::mt19937& caso, int n) {
    const auto r = static_cast<std::uint64_t>(caso());
    // Scales the 32-bit draw by n and keeps the top 32 bits of the product, giving a value in [0,
    // n); with n = 5 and a draw of 2^31 the result is 2.
    return static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32U);
}

void ScegliACaso(Modulo& m, int modo, std::mt19937& caso) {
    int legali[10];
    const int n = CarteLegali(m, modo, legali);
    m.Indice = legali[Tra(caso, n)];
    PrendiComando(m, modo);
}

} // namespace

void GiocatoreClassico::Scegli(Modulo& m, int modo) {
    ScegliCarta(m, modo);
}

int CarteLegali(const Modulo& m, int modo, int (&indici)[10]) {
    const int base = BaseDi(m.DiTurno);
    const int led = m.CartaVincente.seme;
    int n = 0;
    for (int i = base + 1; i <= base + 10; ++i) {
        const DatiCarta& c = m.Mani[i];
        if (c.giocata) continue;
        // In Risposta only cards of the led suit count; every other mode accepts any unplayed
        // card.
        if (modo == Risposta && c.seme != led) continue;
        indici[n++] = i;
    }
    return n;
}

void GiocatoreCasuale::Scegli(Modulo& m, int modo) {
    ScegliACaso(m, modo, caso_);
}

void GiocatoreRumoroso::Scegli(Modulo& m, int modo) {
    // Every call draws once here, so the random branch then takes a second draw from the same
    // generator.
    if (Tra(caso_, 5) != 0) {
        ScegliCarta(m, modo);
        return;
    }
    ScegliACaso(m, modo, caso_);
}
