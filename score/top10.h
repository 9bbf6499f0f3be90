// SPDX-License-Identifier: MIT
// The top ten of the human's winning games and the shares of games won, as the statistics
// window shows them: plain texts and numbers, no window toolkit.
#pragma once

#include "vettore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One row of the top ten: the captions of nome(i), punteggio(i) and puntialtri(i).
struct RigaClassifica {
    std::string nome;
    std::string punteggio = "40";
    std::string puntialtri = "41-41-41";
    friend bool operator==(const RigaClassifica&, const RigaClassifica&) = default;
};

// Rows 1..10, row 1 the best (the lowest score).
using Classifica = Vettore<RigaClassifica, 1, 10>;

// The rows in force until the settings file is read.
Classifica ClassificaIniziale();

// A stored score as the whole number its text spells: an optional sign and decimal digits,
// blanks around them allowed. Anything else (a hand-edited file) is not a score.
std::optional<long long> LeggiPunteggio(std::string_view testo);

// Enters the human's final result (punti[1], with punti[2..4] for the others) under the
// name `nome`. Returns the row it took, 1..10, or 11 when it did not enter; in that case
// nothing changes. The rows below the new one move down and the old row 10 is lost.
int AggiornaTop10(Classifica& righe, const std::string& nome, const Vettore<int, 1, 4>& punti);

// What the statistics window shows for the games won: the four percentage captions and
// the heights of the four bars, in twips.
struct Percentuali {
    Vettore<std::string, 1, 4> testi;
    Vettore<double, 1, 4> altezze{};
};

// The shares of games won. Seat 1 reads like "66.7 %" with `separatore` as the decimal
// separator, seats 2..4 like "33 %" or "05 %"; a bar is 1500 twips times the share.
// With no game won at all there is nothing to show: the window keeps what it has.
std::optional<Percentuali> AggiornaPercentuali(const Vettore<std::uint32_t, 1, 4>& vinte,
                                               std::string_view separatore);
