// SPDX-License-Identifier: MIT
// Consistency checks of the game state, for tests, the simulator's checked runs and the
// stress tests. Each returns an empty string when all is well, else what is wrong.
#pragma once

#include "modulo.h"

#include <string>

// Between plays: every code once in Mani, ContaSemi matching the unplayed cards, the
// trick's bookkeeping within its ranges.
std::string ControllaStato(const Modulo& m);

// Just before card Indice of seat DiTurno lands at place Posizione (giocata already set,
// ContaSemi not yet lowered): the card is the seat's own and follows suit when it must.
std::string ControllaGiocata(const Modulo& m);
