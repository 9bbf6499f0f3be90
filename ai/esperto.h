// SPDX-License-Identifier: MIT
// The expert computer player. It sees what a player at the table sees: its own hand, every
// card played so far in the hand and by whom, the voids those cards have shown, the points
// taken and the scores. It deals the cards it cannot see again and again, in every way
// consistent with that, plays each of its cards forward in every such deal with the classic
// player at every seat, and plays the card that leaves it the best chance of winning the
// game.
#pragma once

#include "giocatore.h"
#include "modulo.h"

#include <cstdint>
#include <memory>

class GiocatoreEsperto : public Giocatore {
  public:
    // The same seed gives the same choices: each decision draws its deals from the seed and
    // from what the seat has seen, nothing else.
    explicit GiocatoreEsperto(std::uint64_t seme = 0, int campioni = CampioniPredefiniti);
    ~GiocatoreEsperto() override;
    GiocatoreEsperto(const GiocatoreEsperto&) = delete;
    GiocatoreEsperto& operator=(const GiocatoreEsperto&) = delete;

    void Semina(std::uint64_t seme) { seme_ = seme; }
    void Scegli(Modulo& m, int modo) override;
    // The card (index in Mani) seat DiTurno would play now, in the mode its place gives;
    // the state is left as it was. For the human's suggestion.
    int Consiglio(const Modulo& m);

    static constexpr int CampioniPredefiniti = 70;

  private:
    int ScegliIndice(const Modulo& m, int modo);

    std::uint64_t seme_;
    int campioni_;
    // The table the deals are played out on; only the fields the classic player reads are
    // written, so it is set up once and never copied whole.
    std::unique_ptr<Modulo> lavoro_;
};
