// SPDX-License-Identifier: MIT
// Card codes, ranks, points and seat arithmetic shared by the whole game.
#pragma once

#include <cstdint>
#include <string>

// A card as dealt into a hand. Field order and widths follow the game's card record.
struct DatiCarta {
    std::int16_t valore = 0; // 0..9: 4 5 6 7 fante cavallo re asso due tre
    std::int16_t seme = 0;   // 0..3: bastoni coppe denari spade
    std::int16_t terzi = 0;  // points in thirds: 0, 1 or 3
    bool giocata = false;    // played in the current hand
    friend constexpr bool operator==(const DatiCarta&, const DatiCarta&) = default;
};

constexpr int NumeroCarte = 40;
constexpr int NumeroSeggi = 4;

constexpr int SemeDi(int codice) { return codice / 10; }
constexpr int ValoreDi(int codice) { return codice % 10; }
constexpr int CodiceDi(int seme, int valore) { return seme * 10 + valore; }
constexpr int CodiceDi(const DatiCarta& c) { return c.seme * 10 + c.valore; }

// Only the ace is worth a whole point; figures, due and tre a third each.
constexpr int TerziDi(int valore) {
    if (valore == 7) return 3;
    if (valore >= 4) return 1;
    return 0;
}

constexpr DatiCarta CartaDi(int codice) {
    return DatiCarta{static_cast<std::int16_t>(ValoreDi(codice)),
                     static_cast<std::int16_t>(SemeDi(codice)),
                     static_cast<std::int16_t>(TerziDi(ValoreDi(codice))), false};
}

constexpr int SeggioDi(int indice) { return (indice - 1) / 10 + 1; }
constexpr int BaseDi(int seggio) { return (seggio - 1) * 10; }
constexpr int Prossimo(int seggio) { return seggio % 4 + 1; }

// Compact notation used in traces, tests and dumps: rank then suit, e.g. "Ad" is the
// asso di denari, "3s" the tre di spade.
char SiglaValore(int valore);
char SiglaSeme(int seme);
std::string Sigla(int codice);
// -1 when the text is not a card.
int CodiceDaSigla(const std::string& sigla);

// Italian names, "re di coppe", "asso di denari".
std::string NomeCarta(int codice);
