// SPDX-License-Identifier: MIT
// The table as a screen reader hears it: the trick with the seat that played each card
// ("Ottavio: 7 di denari"), the last trick in the order it was played, the hand's cards as
// buttons that play, one object per computer seat for its backs ("Beppe: 9 carte"), and the
// names.
#pragma once

#include "accessibile.h"

class Tavolo;
struct Modulo;

class DescrizioneTavolo : public DescrizioneAccessibile {
public:
    DescrizioneTavolo(const Tavolo& t, const Modulo& m) : t_(t), m_(m) {}
    std::vector<OggettoAccessibile> oggetti() const override;

    // The key of the object that stands for the backs of seat s (2..4).
    static int ChiaveDorsi(int seggio) { return 1000 + seggio; }

private:
    const Tavolo& t_;
    const Modulo& m_;
};
