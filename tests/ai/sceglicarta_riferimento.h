// SPDX-License-Identifier: MIT
// The computer player as first written: a plain scan of the hands for every question. The
// equivalence test and the benchmark hold the game's ScegliCarta to its choices.
#pragma once

#include "modulo.h"

namespace riferimento {

// The same contract as ScegliCarta: modes 1 (lead), 2 (discard), 3 (follow suit).
void ScegliCartaRiferimento(Modulo& m, int modo);

} // namespace riferimento
