// SPDX-License-Identifier: MIT
// Seat 1's hand: the exchange sort run after every deal.
#include "partita.h"

#include <utility>

void ScambiaCarte(Modulo& m, int j) { std::swap(m.Mani[j], m.Mani[j + 1]); }

void OrdinaMano(Modulo& m) {
    // Neighbours are exchanged only on a strict inequality, so cards with equal keys keep
    // the order in which they were dealt.
    const auto valori = [&m](int j) {
        if (m.Mani[j].valore < m.Mani[j + 1].valore && m.ValDec != 0) ScambiaCarte(m, j);
        // On the pair as it stands now: with both options set every pair ends ascending.
        if (m.Mani[j + 1].valore < m.Mani[j].valore && m.ValCre != 0) ScambiaCarte(m, j);
    };
    for (int i = 9; i >= 1; --i) {
        for (int j = 1; j <= i; ++j) {
            if (m.Raggruppa != 0) {
                if (m.Mani[j + 1].seme < m.Mani[j].seme)
                    ScambiaCarte(m, j);
                else if (m.Mani[j + 1].seme == m.Mani[j].seme)
                    valori(j);
            } else {
                valori(j);
            }
        }
    }
}

void MostraMano(Modulo& m, Schermo& s) {
    OrdinaMano(m);
    s.MostraMano();
    m.ManoDaCompattare = false;
}
