// SPDX-License-Identifier: MIT
#include "verifica.h"

#include <sstream>

// Gathers every fault into one string instead of stopping at the first, so a failing test reports
// all of them at once.
std::string ControllaStato(const Modulo& m) {
    std::ostringstream err;
    // visto is indexed by the card's code; conta by suit 0..3 and seat 1..4, so its column 0 stays
    // unused.
    bool visto[40] = {};
    int conta[4][5] = {};
    int giocate = 0;
    for (int i = 1; i <= 40; ++i) {
        const DatiCarta& c = m.Mani[i];
        const int codice = CodiceDi(c);
        // A card outside the suit or value range is reported and skipped before its code can index
        // visto or conta.
        if (c.seme < 0 || c.seme > 3 || c.valore < 0 || c.valore > 9) {
            err << "card " << i << " out of range; ";
            continue;
        }
        if (visto[codice]) err << "code " << Sigla(codice) << " twice; ";
        visto[codice] = true;
        if (c.terzi != TerziDi(c.valore)) err << "card " << i << " wrong terzi; ";
        // Only cards still in a hand are counted per suit and holding seat, to be compared with
        // ContaSemi; played cards are only totalled.
        if (!c.giocata)
            ++conta[c.seme][SeggioDi(i)];
        else
            ++giocate;
    }
    for (int x = 0; x < 4; ++x)
        for (int s = 1; s <= 4; ++s)
            if (conta[x][s] != m.ContaSemi[x][s])
                err << "ContaSemi[" << x << "][" << s << "]=" << m.ContaSemi[x][s] << " but "
                    << conta[x][s] << " cards; ";
    // Thirds on the table plus the thirds each seat has taken; this must equal the thirds of every
    // card marked played.
    int terzi = m.TerziInTavola;
    for (int s = 1; s <= 4; ++s) terzi += m.TerziPresi[s];
    // Thirds taken plus thirds on the table never exceed those of the cards played.
    int terziGiocati = 0;
    for (int i = 1; i <= 40; ++i)
        if (m.Mani[i].giocata) terziGiocati += m.Mani[i].terzi;
    if (terzi != terziGiocati)
        err << "thirds taken " << terzi << " but " << terziGiocati << " played; ";
    if (m.PreseFatte < 0 || m.PreseFatte > 10) err << "PreseFatte " << m.PreseFatte << "; ";
    // Once ten tricks are made, the thirds must total 32.
    if (m.PreseFatte == 10 && terzi != 32) err << "a finished hand holds " << terzi << " thirds; ";
    // Each trick made used four cards, and the trick in progress may add more: with PreseFatte 3
    // and two cards on the table, 14 are played and the check passes.
    if (giocate < m.PreseFatte * 4) err << giocate << " cards played in " << m.PreseFatte << " tricks; ";
    return err.str();
}

std::string ControllaGiocata(const Modulo& m) {
    std::ostringstream err;
    const int i = m.Indice;
    // Returns at once, because every later check indexes Mani with this value.
    if (i < 1 || i > 40) return "Indice " + std::to_string(i) + " out of range";
    if (SeggioDi(i) != m.DiTurno)
        err << "seat " << m.DiTurno << " plays card " << i << " of seat " << SeggioDi(i) << "; ";
    if (!m.Mani[i].giocata) err << "card " << i << " not marked played; ";
    // Only places 1..Posizione-1 are filled for the current trick.
    for (int p = 1; p < m.Posizione; ++p)
        if (m.CarteInTavola[p] == i) err << "card " << i << " already on the table; ";
    if (m.Posizione > 1) {
        // The led suit is the first card's; at place 1 there is nothing to follow, so the leader
        // may play anything.
        const int led = m.Mani[m.CarteInTavola[1]].seme;
        // When the card is off suit, it is not among the led-suit cards still counted for the
        // seat; a nonzero count means the seat still holds the led suit.
        if (m.Mani[i].seme != led && m.ContaSemi[led][m.DiTurno] != 0)
            err << "seat " << m.DiTurno << " does not follow suit with " << Sigla(CodiceDi(m.Mani[i]))
                << "; ";
    }
    return err.str();
}
