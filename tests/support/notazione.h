// SPDX-License-Identifier: MIT
// Builds game states from compact card notation ("Rc 4b 3s ..."), so tests read like the
// rule book.
#pragma once

#include "modulo.h"

#include <random>
#include <string>
#include <vector>

// Card codes from a space-separated list of "rank suit" pairs (4 5 6 7 F C R A 2 3; b c d s).
std::vector<int> Codici(const std::string& carte);

// Puts the given cards into seat s's slots (base+1 ..), leaving the other slots as played
// cards of no weight; recounts ContaSemi for that seat. Each card is unplayed.
void DaiCarte(Modulo& m, int seggio, const std::string& carte);

// Deals the 40 codes in order into Mani[1..40] (unplayed) and recounts ContaSemi.
void DaiMazzo(Modulo& m, const std::vector<int>& codici);

// Recomputes ContaSemi from Mani.
void RicontaSemi(Modulo& m);

// The codes of seat s's cards, played ones marked with a '*', e.g. "Rc 4b* ..."
std::string ManoDi(const Modulo& m, int seggio);

// Records card `indice` of seat DiTurno at place Posizione the way the trick flow does:
// played, on the table, out of the suit count, its thirds on the table, and the trick's
// winning card brought up to date.
void RegistraGiocata(Modulo& m, int indice);

// A card seat DiTurno may legally play now, drawn at random.
int CartaLegaleACaso(const Modulo& m, std::mt19937& gen);

// The 40 codes shuffled by `gen` (Fisher-Yates, our own mapping of its output).
std::vector<int> MazzoMescolato(std::mt19937& gen);
