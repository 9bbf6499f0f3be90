// SPDX-License-Identifier: MIT
// The players a seat can be given besides the expert: the classic computer player, and two
// policies the simulator measures the expert against.
#pragma once

#include "giocatore.h"
#include "modulo.h"

#include <cstdint>
#include <random>

// The game's own computer player, ScegliCarta, as a seat's player. It keeps no state of its
// own, so one instance serves every seat.
class GiocatoreClassico : public Giocatore {
  public:
    void Scegli(Modulo& m, int modo) override;
};

// The unplayed cards seat DiTurno may play in the mode, by increasing index; returns how many.
int CarteLegali(const Modulo& m, int modo, int (&indici)[10]);

// A random legal card.
class GiocatoreCasuale : public Giocatore {
  public:
    explicit GiocatoreCasuale(std::uint32_t seme) : caso_(seme) {}
    void Scegli(Modulo& m, int modo) override;

  private:
    std::mt19937 caso_;
};

// The classic card four times in five, a random legal card otherwise.
class GiocatoreRumoroso : public Giocatore {
  public:
    explicit GiocatoreRumoroso(std::uint32_t seme) : caso_(seme) {}
    void Scegli(Modulo& m, int modo) override;

  private:
    std::mt19937 caso_;
};
