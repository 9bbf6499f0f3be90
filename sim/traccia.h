// SPDX-License-Identifier: MIT
// The simulator's JSON lines: one object per hand played, and the deal lines it replays.
#pragma once

#include "simulatore.h"

#include <array>
#include <string>

// One line, keys in a fixed order: game, hand, leader, deal, plays, terzi, last, cappotto,
// totals, over, winners when the game is over, and seats when the seats were named.
std::string RigaTraccia(const Mano& mano);

struct RigaMazzo {
    std::array<int, 40> deal{};
    int leader = 0;
};

// Reads a deal line (a trace line is one). Returns an empty string and fills `out`, or
// the fault in words.
std::string LeggiRigaMazzo(const std::string& riga, RigaMazzo& out);
