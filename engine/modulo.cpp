// SPDX-License-Identifier: MIT
#include "modulo.h"

#include <sstream>

// The step is 1 / (15 - velocita) and the end is that step times (14 - velocita), so the end
// always falls one step short of 1: velocita 1 gives step 1/14 and end 13/14, velocita 13 gives
// step 1/2 and end 1/2.
void ImpostaVelocita(Modulo& m, int velocita) {
    // Single precision on purpose: the movement's positions are computed from these.
    m.PassoAnimazione = 1.0F / static_cast<float>(15 - velocita);
    m.FineAnimazione = m.PassoAnimazione * static_cast<float>(14 - velocita);
}

// Over the range 1..13 the pause runs from 140 to 1820 ms.
void ImpostaPausa(Modulo& m, int pausa) { m.IntervalloPausa = pausa * 140; }

void RiempiNomiSemi(Modulo& m) {
    m.NomiSemi[0] = "bastoni.";
    m.NomiSemi[1] = "coppe.";
    m.NomiSemi[2] = "denari.";
    m.NomiSemi[3] = "spade.";
}

// One line per seat lists its ten cards, marking played ones with '*', then its unplayed count per
// suit and its thirds taken; a last line gives the trick in progress.
std::string Descrivi(const Modulo& m) {
    std::ostringstream out;
    for (int s = 1; s <= 4; ++s) {
        out << s << ":";
        for (int i = BaseDi(s) + 1; i <= BaseDi(s) + 10; ++i) {
            out << ' ' << Sigla(CodiceDi(m.Mani[i]));
            if (m.Mani[i].giocata) out << '*';
        }
        out << "  semi";
        for (int x = 0; x < 4; ++x) out << ' ' << m.ContaSemi[x][s];
        out << "  terzi " << m.TerziPresi[s] << '\n';
    }
    out << "trick: ChiApre=" << m.ChiApre << " DiTurno=" << m.DiTurno
        << " Posizione=" << m.Posizione << " Vincente=" << m.Vincente
        << " CartaVincente=" << Sigla(CodiceDi(m.CartaVincente)) << " cards";
    // Only the places already filled: Posizione - 1 cards, capped at four.
    for (int p = 1; p < m.Posizione && p <= 4; ++p) out << ' ' << m.CarteInTavola[p];
    out << " TerziInTavola=" << m.TerziInTavola << " PreseFatte=" << m.PreseFatte << '\n';
    return out.str();
}
