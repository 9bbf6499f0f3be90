// SPDX-License-Identifier: MIT
// The computer player: chooses the card of seat DiTurno. Deterministic, no randomness.
#pragma once

#include "giocatore.h"
#include "modulo.h"

// On entry Indice is the seat's base index (DiTurno - 1) * 10; on return it is the chosen
// card. Apertura always, and Risposta when the card takes over, also set CartaVincente and
// Vincente. Apertura may change Esclusa for the seat's own cards.
void ScegliCarta(Modulo& m, int modo);

// The late-hand rule: from the sixth trick of a hand on, while none of the computer seats
// (2, 3, 4) has yet taken a whole point in it. The points may then be gathering on one player,
// heading for a cappotto that would charge 11 to every other seat, so following and
// discarding stop dodging: the seat takes the trick when it can, and otherwise keeps its
// points out of the trick.
bool RegolaFineMano(const Modulo& m);
