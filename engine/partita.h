// SPDX-License-Identifier: MIT
// The flow of a game: dealing, new game and next hand, the tricks, the human's card, the
// three timers' ticks and the scoring of a hand.
#pragma once

#include "modulo.h"
#include "schermo.h"

#include <array>

// --- Dealing and starting play ------------------------------------------------------
void DistribuisciCarte(Modulo& m);
// The same deal from a fixed list of codes (Mani[1..40] in that order); for replays.
void DistribuisciMazzo(Modulo& m, const std::array<int, 40>& codici);
// Sorts seat 1's cards by the sort options, then lays out the hand.
void OrdinaMano(Modulo& m);
void ScambiaCarte(Modulo& m, int j);
void MostraMano(Modulo& m, Schermo& s);

void NuovaPartita(Modulo& m, Schermo& s);
// A new game on a given deal and first leader (1..4); the replay of a recorded hand.
void NuovaPartitaConMazzo(Modulo& m, Schermo& s, const std::array<int, 40>& codici,
                          int primoDiMano);
// The score sheet's OK (also its close box): next hand, new game, or only close.
void OkTabella(Modulo& m, Schermo& s);
// "Nuova partita" confirmed from the menu: collect the table, then start a new game.
void NuovaPartitaDaMenu(Modulo& m, Schermo& s);

// --- Tricks ---------------------------------------------------------------------------
void GiocaComputer(Modulo& m, Schermo& s);
// The human's left button on hand card k (1..10).
void ClickSinistro(Modulo& m, Schermo& s, int k);
// May seat 1 play hand card k now? The one copy of the must-follow rule.
bool PuoGiocare(const Modulo& m, int k);
// The mode the computer player uses for seat DiTurno at place Posizione.
int ModoPer(const Modulo& m);

void TickTimer1(Modulo& m, Schermo& s); // end-of-trick pause
void TickTimer2(Modulo& m, Schermo& s); // end of the refused card's flash
void TickTimer3(Modulo& m, Schermo& s); // the hint

// --- Scoring ----------------------------------------------------------------------------
void ContaPunti(Modulo& m, Schermo& s);

// Status line texts.
namespace Testi {
inline constexpr const char* Istruzioni =
    " Fare click col pulsante sinistro per giocare una carta, o col destro per vederla tutta.";
inline constexpr const char* RispondiSeme =
    " Occorre rispondere con una carte dello stesso seme. Giocare ";
inline constexpr const char* Situazione = " Situazione partita.";
inline constexpr const char* Punteggio = " Punteggio";
inline constexpr const char* FinePartita = " Fine partita";
inline constexpr const char* HaiVinto = " Hai vinto !";
} // namespace Testi

// Sound slots.
namespace Slot {
constexpr int Avvio = 0, Punteggio = 1, GiocoVietato = 2, ScaricaAsso = 3, Cappotto = 4,
              Sconfitta = 5, Vittoria = 6;
}
// Plays slot k when it is switched on.
void SuonaSlot(const Modulo& m, Schermo& s, int slot);
