// SPDX-License-Identifier: MIT
// The computer player: chooses the card of seat DiTurno. Deterministic, no randomness.
#pragma once

#include "modulo.h"

enum Modo : int { Apertura = 1, Scarto = 2, Risposta = 3 };

// On entry Indice is the seat's base index (DiTurno - 1) * 10; on return it is the chosen
// card. Apertura always, and Risposta when the card takes over, also set CartaVincente and
// Vincente. Apertura may change Esclusa for the seat's own cards.
void ScegliCarta(Modulo& m, int modo);
