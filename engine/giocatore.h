// SPDX-License-Identifier: MIT
// Who chooses the card of a seat: the classic computer player, the expert, or in the
// simulator a policy. The rules ask the seat's player and never know which one it is.
#pragma once

struct Modulo;

// The place a seat has in the trick: it leads, it is void in the led suit, it follows.
enum Modo : int { Apertura = 1, Scarto = 2, Risposta = 3 };

class Giocatore {
  public:
    virtual ~Giocatore() = default;
    // Chooses the card of seat DiTurno at place Posizione. On entry Indice is the seat's base
    // index (DiTurno - 1) * 10; on return it is the chosen card, one of the seat's unplayed
    // cards that the mode allows. Apertura always, and Risposta when the card takes over,
    // also set CartaVincente and Vincente; Scarto leaves them alone. Nothing else of the
    // state may change, except the classic player's own flags in Esclusa.
    virtual void Scegli(Modulo& m, int modo) = 0;
};

// After a player has put its card in Indice: the card takes the lead when it leads the
// trick, or follows the led suit with a higher valore. A player that only picks the card
// calls this to finish its part of the contract.
void PrendiComando(Modulo& m, int modo);
