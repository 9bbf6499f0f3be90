// SPDX-License-Identifier: MIT
#include "notazione.h"

#include <sstream>
#include <stdexcept>
#include <utility>

// Splits on whitespace and maps each token with CodiceDaSigla; a negative code throws
// invalid_argument naming the token, and an empty string gives an empty list.
std::vector<int> Codici(const std::string& carte) {
    std::vector<int> out;
    std::istringstream in(carte);
    std::string s;
    while (in >> s) {
        const int c = CodiceDaSigla(s);
        if (c < 0) throw std::invalid_argument("not a card: " + s);
        out.push_back(c);
    }
    return out;
}

// Counts only unplayed cards, indexed as [suit][seat], so cards marked played drop out of every
// count.
void RicontaSemi(Modulo& m) {
    for (int x = 0; x < 4; ++x)
        for (int s = 1; s <= 4; ++s) m.ContaSemi[x][s] = 0;
    for (int i = 1; i <= 40; ++i)
        if (!m.Mani[i].giocata) ++m.ContaSemi[m.Mani[i].seme][SeggioDi(i)];
}

// Slots past the given cards stay value-initialised and marked played, so they never count as
// legal cards. For "Rc 4b" only base+1 and base+2 are filled; codes past the tenth are ignored.
void DaiCarte(Modulo& m, int seggio, const std::string& carte) {
    const auto codici = Codici(carte);
    const int base = BaseDi(seggio);
    for (int k = 1; k <= 10; ++k) {
        DatiCarta c{};
        c.giocata = true;
        if (k <= static_cast<int>(codici.size())) c = CartaDi(codici[k - 1]);
        m.Mani[base + k] = c;
    }
    RicontaSemi(m);
}

void DaiMazzo(Modulo& m, const std::vector<int>& codici) {
    // at() throws out_of_range when fewer than 40 codes are given.
    for (int i = 1; i <= 40; ++i) m.Mani[i] = CartaDi(codici.at(i - 1));
    RicontaSemi(m);
}

std::string ManoDi(const Modulo& m, int seggio) {
    std::string out;
    for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i) {
        if (!out.empty()) out += ' ';
        out += Sigla(CodiceDi(m.Mani[i]));
        if (m.Mani[i].giocata) out += '*';
    }
    return out;
}

void RegistraGiocata(Modulo& m, int indice) {
    DatiCarta& c = m.Mani[indice];
    c.giocata = true;
    m.CarteInTavola[m.Posizione] = indice;
    --m.ContaSemi[c.seme][m.DiTurno];
    m.TerziInTavola += c.terzi;
    // The first card always leads; a later card wins only in the winning card's suit and with a
    // higher valore, so an off-suit card never takes the trick.
    if (m.Posizione == 1 || (c.seme == m.CartaVincente.seme && c.valore > m.CartaVincente.valore)) {
        m.CartaVincente = c;
        m.Vincente = m.DiTurno;
    }
}

int CartaLegaleACaso(const Modulo& m, std::mt19937& gen) {
    int legali[10];
    int n = 0;
    // Following is required only after the lead, and only while the seat still holds the winning
    // card's suit.
    const bool segue = m.Posizione > 1 && m.ContaSemi[m.CartaVincente.seme][m.DiTurno] > 0;
    for (int i = BaseDi(m.DiTurno) + 1; i <= BaseDi(m.DiTurno) + 10; ++i)
        if (!m.Mani[i].giocata && (!segue || m.Mani[i].seme == m.CartaVincente.seme))
            legali[n++] = i;
    // Expects at least one legal card.
    return legali[gen() % static_cast<unsigned>(n)];
}

std::vector<int> MazzoMescolato(std::mt19937& gen) {
    std::vector<int> mazzo(40);
    for (int k = 0; k < 40; ++k) mazzo[static_cast<std::size_t>(k)] = k;
    // Each step swaps slot k with one drawn from 0..k; for k = 39, gen() % 40 picks any slot.
    for (int k = 39; k > 0; --k)
        std::swap(mazzo[static_cast<std::size_t>(k)], mazzo[gen() % static_cast<unsigned>(k + 1)]);
    return mazzo;
}
